// The framework's subsystems in their layer order: Image Windows, imaging, Text Windows, the
// boxes. The order is also that of their window classes and of the windows snapped to before
// the Main Window.
//
// The table is installed before main, so that every part of the framework sees the same
// records whether GuvkitMain runs or a test drives the subsystems directly. Every executable
// that links the runtime links this file: the runtime's link options name
// GuvkitSubsystemsInstalled as undefined.
#include "boxes/boxes_subsystem.h"
#include "core/installed_subsystems.h"
#include "imagewindow/image_window_subsystem.h"
#include "imaging/imaging_subsystem.h"
#include "textwindow/text_window_subsystem.h"

namespace {

const SubsystemRecord* const FrameworkSubsystems[] = {&ImageWindowSubsystem, &ImagingSubsystem,
                                                      &TextWindowSubsystem, &BoxesSubsystem};

}  // namespace

extern "C" const bool GuvkitSubsystemsInstalled = (InstallSubsystems(FrameworkSubsystems), true);
