// xclip as the other program on the test's X server ($DISPLAY): reading the CLIPBOARD selection
// as some target, and serving a file as the selection until it is taken or the program ends.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace x11test {

// What `xclip -o -t target` prints; nullopt when it fails (or has not ended within seconds).
std::optional<std::string> XclipOutput(const std::string& target);

// `xclip -i` of `data` as `target` (written to the file `path` first), running in the
// foreground until Kill; waits until it owns the selection. -1 when it could not start or never
// took the selection.
pid_t StartXclipServing(const std::string& data, const std::string& target,
                        const std::string& path);

}  // namespace x11test
