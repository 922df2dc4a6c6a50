// The boxes' record. Until the Input Box and the Button Box are built their classes have the
// default procedure, no box window exists to snap to or to take dialog keys, and their opening
// requests are carried out by nobody (done, nothing changed).
#include "boxes/boxes_subsystem.h"

#include "platform/window/window.h"

namespace {

constexpr platform::UINT kBoxClassStyle = platform::CS_OWNDC | platform::CS_DBLCLKS;

constexpr WindowClassEntry kClasses[] = {
    {u"guv_ib", platform::DefWindowProc, kBoxClassStyle, ClassBackground::kButtonFace},
    {u"guv_bb", platform::DefWindowProc, kBoxClassStyle, ClassBackground::kButtonFace},
};

}  // namespace

const SubsystemRecord BoxesSubsystem = {
    .windowClasses = kClasses,
};
