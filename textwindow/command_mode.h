// A Text Window's command line: "Cmd>", one typed word, one command.
#pragma once

// 0 when a command was recognised, 1 for "Invalid command".
int RunCommandMode();
