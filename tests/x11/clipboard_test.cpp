// The CLIPBOARD selection between the X11 backend and other clients on a server of the test's
// own: xclip reads what the backend offers (text, TARGETS, a 3 MB picture in INCR pieces) and
// serves what the backend reads (a 3 MB INCR transfer the other way); the backend gives the
// clipboard up when xclip takes it; and owners of the test's own that misbehave - silent,
// refusing, stopping half way, dripping their pieces, answering in the wrong format - cost a
// bounded wait and give nothing.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/backend/x11/x11.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch_folder.h"
#include "tests/x11/dripping_owner.h"
#include "tests/x11/xclip.h"
#include "tests/x11/xvfb.h"

namespace x11test {
namespace {

using Bytes = std::vector<platform::BYTE>;

// Answers the clipboard's requests from what the test put there and counts hand-overs.
class ServingHost final : public platform::BackendHost {
 public:
  // Data must be served before its name is offered. The lock is the one ClipboardRequested takes,
  // so a request copies either the old bytes or the new ones, not a mixture.
  void Serve(const std::string& name, const std::string& data) {
    std::lock_guard lock(mutex_);
    data_[name] = Bytes(data.begin(), data.end());
  }
  int Taken() const { return taken_; }

  void ScreenSized(platform::SIZE) override {}
  void PointerMoved(int, int) override {}
  void ButtonChanged(platform::MouseButton, bool, int, int) override {}
  void WheelTurned(int, int, int) override {}
  void KeyChanged(int, bool, const std::u16string&) override {}
  void CloseRequested(platform::HWND) override {}
  void FilesDropped(platform::HWND, platform::POINT, const std::vector<std::string>&) override {}
  bool ClipboardRequested(const std::string& name, Bytes* data) override {
    std::lock_guard lock(mutex_);
    const auto it = data_.find(name);
    if (it == data_.end()) return false;
    *data = it->second;
    return true;
  }
  void ClipboardTaken() override { ++taken_; }
  void ClipboardOffered(const std::vector<std::string>&) override {}
  platform::SurfaceRole RoleOf(platform::HWND) override { return {}; }
  std::vector<platform::HWND> StackingOrder() override { return {}; }
  bool AcceptsFiles(platform::HWND, platform::POINT) override { return false; }

 private:
  std::mutex mutex_;
  std::map<std::string, Bytes> data_;
  // Atomic because Taken reads it without taking mutex_.
  std::atomic<int> taken_{0};
};

// Bytes no compression shrinks, so that a file of them is as large on the wire.
std::string Noise(std::size_t size) {
  // The fixed seed gives the same bytes on each run, and the low eight bits of each number make
  // one byte.
  std::mt19937 random(12);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// 3 << 20 is 3,145,728 bytes, far above the 262,140 that a core X request can carry, so the
// transfer has to be split.
constexpr std::size_t kThreeMegabytes = 3 << 20;

// Puts two clients on one private server: the backend under test, and other_, a plain Xlib
// connection through which a test acts as requestor or as owner.
class ClipboardOnX11 : public testing::Test {
 protected:
  void SetUp() override {
    // GoogleTest runs TearDown even after a skip or a fatal failure here, so backend_ and other_
    // may still be null there.
    if (!xvfb_.Start(true)) GTEST_SKIP() << "Xvfb could not be started; no X server to test on";
    ASSERT_TRUE(folder_.Made());
    backend_ = platform::CreateX11Backend();
    ASSERT_NE(backend_, nullptr);
    backend_->Start(host_);
    other_ = XOpenDisplay(xvfb_.Name().c_str());
    ASSERT_NE(other_, nullptr);
    clipboard_ = XInternAtom(other_, "CLIPBOARD", False);
  }
  // The backend goes while host_ and the server still exist; both are members and are destroyed
  // only after TearDown.
  void TearDown() override {
    Kill(xclip_);
    backend_.reset();
    if (other_ != nullptr) XCloseDisplay(other_);
  }

  void Offer(const std::map<std::string, std::string>& data) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : data) {
      host_.Serve(name, bytes);
      names.push_back(name);
    }
    // The names are announced last, because another client may ask for the data as soon as the
    // selection has an owner.
    backend_->OfferClipboard(names);
  }
  // xclip takes the clipboard, serving `data` as `target`.
  void XclipServes(const std::string& data, const std::string& target) {
    // One xclip at a time: the earlier one is ended before its id is overwritten, or TearDown
    // could no longer reach it.
    Kill(xclip_);
    xclip_ = StartXclipServing(data, target, folder_.File("served"));
    ASSERT_GT(xclip_, 0) << "xclip serves " << target;
  }
  std::string Fetched(const std::string& format) {
    Bytes data;
    // The marker keeps a failed fetch apart from a successful one that returned no bytes.
    if (!backend_->FetchClipboard(format, &data)) return "(nothing)";
    return std::string(data.begin(), data.end());
  }

  Xvfb xvfb_;
  ScratchFolder folder_;
  ServingHost host_;
  std::unique_ptr<platform::Backend> backend_;
  Display* other_ = nullptr;
  Atom clipboard_ = None;
  pid_t xclip_ = -1;
};

TEST_F(ClipboardOnX11, XclipReadsTheTextOfferedInEachForm) {
  // Each form carries different text, so an answer given for the wrong target shows. \xe9 is the
  // Latin-1 é, the encoding that STRING stands for.
  Offer(
      {{"UTF8_STRING", "日本 text"}, {"STRING", "caf\xe9"}, {"text/plain;charset=utf-8", "plain"}});
  EXPECT_EQ(XclipOutput("UTF8_STRING"), "日本 text");
  EXPECT_EQ(XclipOutput("STRING"), "caf\xe9");
  EXPECT_EQ(XclipOutput("text/plain;charset=utf-8"), "plain");
  EXPECT_EQ(XclipOutput("image/png"), std::nullopt) << "what is not offered is refused";
  // The test offers neither TARGETS nor TIMESTAMP; the backend has to add both to the list itself.
  const std::optional<std::string> targets = XclipOutput("TARGETS");
  ASSERT_TRUE(targets);
  for (const char* name :
       {"TARGETS", "TIMESTAMP", "UTF8_STRING", "STRING", "text/plain;charset=utf-8"})
    EXPECT_NE(targets->find(name), std::string::npos) << name << " in\n" << *targets;
  EXPECT_EQ(backend_->ClipboardFormats(), std::vector<std::string>{}) << "the clipboard is ours";
}

TEST_F(ClipboardOnX11, ThreeMegabytesGoOutInIncrPieces) {
  const std::string picture = Noise(kThreeMegabytes);
  Offer({{"image/png", picture}});
  // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of noise, as EXPECT_EQ
  // would.
  EXPECT_TRUE(XclipOutput("image/png") == picture) << "all 3 MB arrive, in order";

  // What a requestor first finds in its property is the INCR announcement of the size.
  const Window requestor =
      XCreateSimpleWindow(other_, DefaultRootWindow(other_), 0, 0, 1, 1, 0, 0, 0);
  const Atom png = XInternAtom(other_, "image/png", False);
  const Atom property = XInternAtom(other_, "ANSWER", False);
  // Asks by hand, without xclip, for the answer to be stored in the ANSWER property of the
  // requestor window.
  XConvertSelection(other_, clipboard_, png, property, requestor, CurrentTime);
  XEvent notify;
  ASSERT_TRUE(Eventually(
      [&] { return XCheckTypedWindowEvent(other_, requestor, SelectionNotify, &notify) == True; }));
  // A property of None here would mean that the request was refused.
  ASSERT_EQ(notify.xselection.property, property);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The False argument leaves the property in place. Deleting it is what asks an INCR owner for
  // the first piece, so the transfer stays at its announcement.
  ASSERT_EQ(XGetWindowProperty(other_, requestor, property, 0, 16, False, AnyPropertyType, &type,
                               &format, &count, &after, &data),
            Success);
  EXPECT_EQ(type, XInternAtom(other_, "INCR", False));
  ASSERT_EQ(format, 32);
  ASSERT_EQ(count, 1u);
  // Xlib hands over format 32 items as long, even where a long has 64 bits, hence the cast. The
  // value expected is 3145728.
  EXPECT_EQ(*reinterpret_cast<const long*>(data), static_cast<long>(picture.size()));
  XFree(data);
}

TEST_F(ClipboardOnX11, XclipTakingTheClipboardIsReportedAndItsTextIsRead) {
  Offer({{"UTF8_STRING", "ours"}});
  ASSERT_NO_FATAL_FAILURE(XclipServes("theirs ü", "UTF8_STRING"));
  // The loss reaches the backend as an event on its own connection, so the count is polled, not
  // read once.
  EXPECT_TRUE(Eventually([&] { return host_.Taken() == 1; }));
  EXPECT_EQ(XclipOutput("UTF8_STRING"), "theirs ü") << "we no longer answer";
  const std::vector<std::string> formats = backend_->ClipboardFormats();
  EXPECT_NE(std::find(formats.begin(), formats.end(), "UTF8_STRING"), formats.end());
  EXPECT_EQ(Fetched("UTF8_STRING"), "theirs ü");

  // Taking it back is not reported as losing it.
  Offer({{"UTF8_STRING", "ours again"}});
  EXPECT_EQ(XclipOutput("UTF8_STRING"), "ours again");
  // Still the 1 from xclip's takeover: regaining ownership must not add to the count.
  EXPECT_EQ(host_.Taken(), 1);
}

TEST_F(ClipboardOnX11, ThreeMegabytesComeInIncrPieces) {
  const std::string picture = Noise(kThreeMegabytes);
  ASSERT_NO_FATAL_FAILURE(XclipServes(picture, "image/bmp"));
  const std::vector<std::string> formats = backend_->ClipboardFormats();
  EXPECT_NE(std::find(formats.begin(), formats.end(), "image/bmp"), formats.end());
  // xclip serves only the target it was started with, so a format list with image/png in it would
  // not be the owner's.
  EXPECT_EQ(std::find(formats.begin(), formats.end(), "image/png"), formats.end());
  EXPECT_TRUE(Fetched("image/bmp") == picture) << "all 3 MB arrive, in order";
}

// An owner of the test's own: it takes the clipboard and answers the first request, if at all,
// as its case says.
using Answer = std::function<void(Display*, const XSelectionRequestEvent&)>;

struct MisbehavingCase {
  const char* name;
  Answer answer;  // null: never even reads the request
};
void PrintTo(const MisbehavingCase& c, std::ostream* out) {
  *out << c.name;
}

void Refuse(Display* d, const XSelectionRequestEvent& request) {
  NotifyRequestor(d, request, None);
}

void IncrThenSilence(Display* d, const XSelectionRequestEvent& request) {
  const long size = 100000;
  XChangeProperty(d, request.requestor, request.property, XInternAtom(d, "INCR", False), 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&size), 1);
  NotifyRequestor(d, request, request.property);
}

void WordsForText(Display* d, const XSelectionRequestEvent& request) {
  const long words[] = {0x41414141, 0x42424242};
  XChangeProperty(d, request.requestor, request.property, request.target, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(words), 2);
  NotifyRequestor(d, request, request.property);
}

void NoSuchProperty(Display* d, const XSelectionRequestEvent& request) {
  NotifyRequestor(d, request, request.property);
}

// ClipboardOnX11 already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Misbehaving : public ClipboardOnX11, public testing::WithParamInterface<MisbehavingCase> {};

TEST_P(Misbehaving, AnOwnerThatDoesNotAnswerProperlyGivesNothingAfterABoundedWait) {
  const Window owner = XCreateSimpleWindow(other_, DefaultRootWindow(other_), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(other_, clipboard_, owner, CurrentTime);
  // The round trip makes sure the server has recorded the new owner before the backend asks over
  // its own connection.
  XSync(other_, False);
  // The fetch blocks until it is answered or gives up, so it runs on another thread while this one
  // plays the owner on other_.
  std::future<std::string> fetched =
      std::async(std::launch::async, [&] { return Fetched("UTF8_STRING"); });
  // For the Silent case the request stays unread in the queue of other_.
  if (const Answer& answer = GetParam().answer) {
    XEvent request;
    ASSERT_TRUE(Eventually(
        [&] { return XCheckTypedWindowEvent(other_, owner, SelectionRequest, &request) == True; }));
    answer(other_, request.xselectionrequest);
  }
  // get() has no limit of its own; the bound on the wait must come from the backend.
  EXPECT_EQ(fetched.get(), "(nothing)");

  // Nothing of the failed conversation is left behind for the next owner's answers.
  ASSERT_NO_FATAL_FAILURE(XclipServes("after", "UTF8_STRING"));
  // A late or leftover reply from the first owner would show here as wrong text or as "(nothing)".
  EXPECT_EQ(Fetched("UTF8_STRING"), "after");
}

INSTANTIATE_TEST_SUITE_P(Cases, Misbehaving,
                         testing::Values(MisbehavingCase{"Silent", nullptr},
                                         MisbehavingCase{"Refusing", Refuse},
                                         MisbehavingCase{"IncrThenSilence", IncrThenSilence},
                                         MisbehavingCase{"WordsForText", WordsForText},
                                         MisbehavingCase{"NoSuchProperty", NoSuchProperty}),
                         [](const testing::TestParamInfo<MisbehavingCase>& info) {
                           // GoogleTest requires these names to be unique and made of letters,
                           // digits and underscores.
                           return info.param.name;
                         });

// An owner that sends its INCR transfer one byte every 0.9 s, never ending it: each piece comes
// within the wait for the next, so only the transfer's own deadline ends the fetch, with
// nothing. A minute is far beyond that deadline.
TEST_F(ClipboardOnX11, ADrippingOwnerIsGivenUpAtTheTransfersDeadline) {
  DrippingOwner owner(xvfb_.Name(), {"UTF8_STRING"});
  ASSERT_TRUE(owner.Owns());
  EXPECT_EQ(backend_->ClipboardFormats(), (std::vector<std::string>{"UTF8_STRING", "TARGETS"}));
  std::future<std::string> fetched =
      std::async(std::launch::async, [&] { return Fetched("UTF8_STRING"); });
  ASSERT_EQ(fetched.wait_for(std::chrono::minutes(1)), std::future_status::ready)
      << "the fetch still waits after a minute of " << owner.Pieces() << " pieces";
  EXPECT_EQ(fetched.get(), "(nothing)") << "after " << owner.Pieces() << " pieces";
  EXPECT_EQ(owner.Transfers(), 1);
}

// The owner's window never answers the request for its targets, so the list must come back empty
// instead of the call waiting forever.
TEST_F(ClipboardOnX11, ASilentOwnersFormatsAreNone) {
  const Window owner = XCreateSimpleWindow(other_, DefaultRootWindow(other_), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(other_, clipboard_, owner, CurrentTime);
  XSync(other_, False);
  EXPECT_EQ(backend_->ClipboardFormats(), std::vector<std::string>{});
}

}  // namespace
}  // namespace x11test
