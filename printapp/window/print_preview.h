// Preview: image 0 shows a 100 % crop of the print's centre, image 1 beside it the views as a
// lens sheet of that pitch shows them from each of the N directions, one sample per lens (a
// tile per direction, one column a lens), so that every view is seen to come through whole.
#pragma once

#include <string>

#include "printapp/window/print_session.h"

namespace printapp {

inline constexpr int kPreviewWidth = 480;
inline constexpr int kPreviewHeight = 320;

// Says what it showed, or why there is nothing to show.
std::string ShowPreview(const PrintSession& session, const PrintForm& form);

}  // namespace printapp
