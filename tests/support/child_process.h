// Programs a test runs as processes of their own: started with fork and execve, in a folder
// of their own, with their error output in a file and their environment changed for them only
// (the test process's own environment stays as it is, since other tests in it read it).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

struct ChildSetup {
  std::string folder;  // the working folder; the test's own when empty
  std::string errors;  // the file that gets the error output (truncated); the test's when empty
  // Variables set for the child, or taken out of its environment when without a value.
  std::vector<std::pair<std::string, std::optional<std::string>>> environment;
};

// Starts `args[0]` (a path; no search) with `args`; the process id, -1 when it cannot start.
// A folder or error file that cannot be opened ends the child with 127, as a shell would.
inline pid_t StartChild(const std::vector<std::string>& args, const ChildSetup& setup = {}) {
  // Everything is built before the fork: the child only changes its descriptors and execs.
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    bool changed = false;
    for (const auto& [name, value] : setup.environment) {
      changed = changed || variable.compare(0, name.size() + 1, name + "=") == 0;
    }
    if (!changed) variables.push_back(variable);
  }
  for (const auto& [name, value] : setup.environment) {
    if (value) variables.push_back(name + "=" + *value);
  }
  std::vector<char*> argv, envp;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  for (const std::string& variable : variables) envp.push_back(const_cast<char*>(variable.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // The child ends with the test, which may die without killing it; left alone it would
    // keep the test runner's output pipe open. (Started from the test's main thread: the
    // signal comes when the thread that forked ends.)
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    if (!setup.folder.empty() && chdir(setup.folder.c_str()) != 0) _exit(127);
    if (!setup.errors.empty()) {
      const int file = open(setup.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      if (file < 0 || dup2(file, STDERR_FILENO) < 0) _exit(127);
      close(file);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return pid;
}

// The exit status of an ended child as a shell reports it: its exit code, or 128 plus the
// signal that ended it.
inline int ExitStatusOf(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Waits for the child to end; its exit status, -1 for no child.
inline int WaitFor(pid_t pid) {
  int status = 0;
  if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
  return ExitStatusOf(status);
}

// The same, but a child still running after `limit` is killed and gives -1.
inline int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
  if (pid <= 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) return ExitStatusOf(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

// Ends the child at once.
inline void Kill(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}
