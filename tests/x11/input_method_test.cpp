// Typed text through an X input method server: uim-xim with TUT-Code, a Japanese method that
// turns two keystrokes into a kana with no dictionary. Its committed text must reach the host
// as typed text of no key; with XMODIFIERS naming a server that does not run, typing goes on
// through Xlib's own method.
// gtest before X11: Xlib defines None and Bool as macros.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/x11/x11.h"
#include "tests/support/child_process.h"
#include "tests/support/picture.h"
#include "tests/support/scoped_value.h"
#include "tests/support/scratch_folder.h"
#include "tests/x11/recorded_input.h"
#include "tests/x11/x11_fixture.h"
#include "tests/x11/xvfb.h"

namespace x11test {
namespace {

using Calls = std::vector<std::string>;
using namespace std::chrono_literals;

constexpr const char* kServer = "/usr/bin/uim-xim";
constexpr const char* kModuleManager = "/usr/bin/uim-module-manager";
constexpr const char* kLocaleCompiler = "/usr/bin/localedef";
// Input method servers serve the users' locales, not C; the test compiles one of its own.
constexpr const char* kLocale = "ja_JP.UTF-8";

bool Runs(const std::vector<std::string>& args, const std::string& errors) {
  ChildSetup setup;
  setup.errors = errors;
  return WaitFor(StartChild(args, setup), 60s) == 0;
}

// Whether the root names `server` among the running input method servers.
bool ServerAnnounced(Display* d, const char* server) {
  const Atom servers = XInternAtom(d, "XIM_SERVERS", False);
  const Atom name = XInternAtom(d, server, False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  bool announced = false;
  if (XGetWindowProperty(d, DefaultRootWindow(d), servers, 0, 64, False, AnyPropertyType, &type,
                         &format, &count, &remaining, &data) == Success &&
      format == 32) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count; ++i) announced = announced || atoms[i] == name;
  }
  if (data != nullptr) XFree(data);
  return announced && XGetSelectionOwner(d, name) != 0;
}

class InputMethodTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!xvfb_.Start(true)) GTEST_SKIP() << "Xvfb could not be started; no X server to test on";
    observer_ = XOpenDisplay(xvfb_.Name().c_str());
    ASSERT_NE(observer_, nullptr);
    ASSERT_TRUE(folder_.Made());
  }
  void TearDown() override {
    backend_.reset();
    Kill(server_);
    if (observer_ != nullptr) XCloseDisplay(observer_);
  }

  // The locale, uim's module list with TUT-Code and a configuration choosing it, in the
  // scratch folder; then the server, until it announces itself. Skips with the reason.
  void StartServer() {
    if (access(kServer, X_OK) != 0 || access(kModuleManager, X_OK) != 0 ||
        access(kLocaleCompiler, X_OK) != 0) {
      GTEST_SKIP() << "uim-xim, uim-module-manager or localedef is missing (packages uim-xim, "
                      "locales)";
    }
    const std::string errors = folder_.File("errors.txt");
    if (!Runs({kLocaleCompiler, "-i", "ja_JP", "-f", "UTF-8", folder_.File(kLocale)}, errors))
      GTEST_SKIP() << "the locale " << kLocale << " cannot be compiled";
    ASSERT_TRUE(
        Runs({kModuleManager, "--register", "tutcode", "--path", folder_.File("")}, errors));
    std::ofstream(folder_.File("user.scm")) << "(define default-im-name 'tutcode)\n";
    ChildSetup setup;
    setup.errors = errors;
    setup.environment = {{"LOCPATH", folder_.File("")},
                         {"LC_ALL", kLocale},
                         {"LIBUIM_SCM_FILES", folder_.File("") + ":/usr/share/uim"},
                         {"LIBUIM_USER_SCM_FILE", folder_.File("user.scm")}};
    server_ = StartChild({kServer}, setup);
    if (!Eventually([&] { return ServerAnnounced(observer_, "@server=uim"); }, 10s))
      GTEST_SKIP() << "uim-xim did not start under Xvfb";
  }

  // The backend in the user's locale with `modifiers`, and a focused window to type into.
  void StartBackend(const char* modifiers) {
    const ScopedEnvironment locales("LOCPATH", folder_.File(""));
    const ScopedEnvironment locale("LC_ALL", kLocale);
    const ScopedEnvironment method("XMODIFIERS", modifiers);
    ForgetRecordedInput();
    backend_ = platform::CreateX11Backend();
    ASSERT_NE(backend_, nullptr);
    backend_->Start(RecordingHost());
    backend_->CreateSurface(SurfaceId(1), platform::SurfaceKind::kTopLevel, {100, 100, 300, 250});
    backend_->ShowSurface(SurfaceId(1), true);
    backend_->Present(SurfaceId(1), ViewOf(Picture::Pattern(200, 150, 1)), {0, 0, 200, 150});
    ASSERT_TRUE(RunXdotool("mousemove 150 120"));
    ASSERT_TRUE(Eventually([&] {
      backend_->RaiseSurface(SurfaceId(1));
      backend_->FocusSurface(SurfaceId(1));
      Window focus = 0;
      int revert = 0;
      XGetInputFocus(observer_, &focus, &revert);
      return focus != PointerRoot && focus != 0 && focus != DefaultRootWindow(observer_);
    }));
    // The first move may still be on its way from the server, or never come if the window
    // was mapped after it: one more over the shown window, waited for, comes after all of it.
    ASSERT_TRUE(RunXdotool("mousemove 151 121"));
    // The surface lies at (100, 100): the move is reported in its own coordinates.
    const std::string over = "move 51 21 on " +
                             std::to_string(reinterpret_cast<std::uintptr_t>(SurfaceId(1))) +
                             " at 151 121";
    const Calls settled = TakeRecordedInputThrough(over);
    ASSERT_TRUE(!settled.empty() && settled.back() == over)
        << "the pointer's move over the window was not reported: "
        << (settled.empty() ? std::string("nothing") : settled.back());
  }

  Xvfb xvfb_;
  ScratchFolder folder_;
  Display* observer_ = nullptr;
  pid_t server_ = -1;
  std::unique_ptr<platform::Backend> backend_;
};

// The calls of keys without a code of their own (the method's commits), waiting for `count`.
Calls CommittedText(std::size_t count) {
  Calls committed;
  Eventually(
      [&] {
        for (const std::string& call : TakeRecordedInput(0)) {
          if (call.rfind("key 0 ", 0) == 0) committed.push_back(call);
        }
        return committed.size() >= count;
      },
      10s, 50ms);
  return committed;
}

TEST_F(InputMethodTest, CommittedJapaneseArrivesAsTypedText) {
  StartServer();
  if (IsSkipped() || HasFatalFailure()) return;
  StartBackend("@im=uim");
  if (HasFatalFailure()) return;
  // Ctrl+\ turns TUT-Code on; r k is あ, f i is に.
  ASSERT_TRUE(RunXdotool("key ctrl+backslash"));
  ASSERT_TRUE(RunXdotool("key r k f i"));
  EXPECT_EQ(CommittedText(4),
            (Calls{"key 0 down 'あ'", "key 0 up", "key 0 down 'に'", "key 0 up"}));
  // Off again, keys type themselves.
  ASSERT_TRUE(RunXdotool("key ctrl+backslash"));
  ForgetRecordedInput();
  ASSERT_TRUE(RunXdotool("key a"));
  EXPECT_EQ(TakeRecordedInput(2), (Calls{"key 65 down 'a'", "key 65 up"}));
}

TEST_F(InputMethodTest, TypingGoesOnWhenTheNamedServerDoesNotRun) {
  StartBackend("@im=nonexistent");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RunXdotool("key a shift+b"));
  EXPECT_EQ(TakeRecordedInput(6), (Calls{"key 65 down 'a'", "key 65 up", "key 16 down",
                                         "key 66 down 'B'", "key 16 up", "key 66 up"}));
}

}  // namespace
}  // namespace x11test
