// The imaging subsystem's record: it registers no class and carries no request; it has the
// Image Window commands that need its operations.
#include "imaging/imaging_subsystem.h"

#include "imaging/image_commands.h"

const SubsystemRecord ImagingSubsystem = {
    .imageCommands = ImageOperationCommands(),
};
