// A progress bar on stderr, drawn only when stderr is a terminal and the run is not quiet.
#pragma once

#include "print/band_writer.h"

namespace printapp {

print::Progress ProgressBar(bool quiet);

}  // namespace printapp
