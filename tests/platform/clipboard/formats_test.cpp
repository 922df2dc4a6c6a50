// The clipboard's text formats through the table: the external names offered and answered
// through the platform's host, text fetched from another program in the first form on offer,
// and availability answered from the offer without fetching any data.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/clipboard/clipboard.h"
#include "platform/window/platform_host.h"
#include "tests/platform/clipboard/blocks.h"
#include "tests/platform/clipboard/fake_backend.h"

using namespace platform;
using clipboard_test::Other;

namespace {

class Formats : public testing::Test {
 protected:
  void SetUp() override { clipboard_test::InstallFreshOtherProgram(); }

  // The installed host, called directly to stand in for events a real backend would report.
  static BackendHost& Host() { return InjectedInput(); }

  // The count runs on through the whole process; a test takes it before and after a step and looks
  // at the difference.
  static int Fetches() {
    std::lock_guard guard(Other().lock);
    return Other().fetches;
  }
  static int FormatQueries() {
    std::lock_guard guard(Other().lock);
    return Other().formatQueries;
  }
  // Another program takes the clipboard, offering `data` (external name -> bytes).
  static void OtherProgramOffers(const std::map<std::string, std::string>& data) {
    {
      // The lock is released before the host is told, because the host may turn to the fake
      // backend, which locks the same mutex.
      std::lock_guard guard(Other().lock);
      Other().moreData = data;
    }
    Host().ClipboardTaken();
  }
};

void Put(UINT format, const std::vector<BYTE>& bytes) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // The clipboard takes the block over, so it is not freed here.
  SetClipboardData(format, clipboard_test::BlockOf(bytes));
  CloseClipboard();
}

std::vector<BYTE> Take(UINT format) {
  std::vector<BYTE> bytes;
  if (!OpenClipboard(nullptr)) return bytes;
  // Copied before the close, while the block cannot be replaced by another thread. A missing
  // format gives an empty result.
  bytes = clipboard_test::BytesOf(GetClipboardData(format));
  CloseClipboard();
  return bytes;
}

std::vector<BYTE> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}
std::vector<BYTE> Units(const std::u16string& s) {
  // One unit more than the text: the vector starts zeroed and the copy leaves the last two bytes
  // alone, so u"x" becomes 4 bytes ending in the terminator. Bytes adds none.
  std::vector<BYTE> b((s.size() + 1) * 2);
  std::memcpy(b.data(), s.data(), s.size() * 2);
  return b;
}

// Order counts: the offer is compared with this list element by element.
const std::vector<std::string> kTextNames = {"UTF8_STRING", "text/plain;charset=utf-8", "STRING"};

// What another program gets under each external name for what we put on the clipboard.
struct ExportCase {
  const char* name;
  UINT format;
  std::vector<BYTE> block;
  std::string request;
  bool answered;
  std::string external;
};

class Export : public Formats, public testing::WithParamInterface<ExportCase> {};

TEST_P(Export, EachNameIsAnsweredThroughTheHost) {
  const ExportCase& c = GetParam();
  Put(c.format, c.block);
  {
    std::lock_guard guard(Other().lock);
    // Emptying and setting within one opening must lead to a single offer.
    ASSERT_EQ(Other().offers.size(), 1u);
    EXPECT_EQ(Other().offers[0], kTextNames);
  }
  std::vector<BYTE> data;
  EXPECT_EQ(Host().ClipboardRequested(c.request, &data), c.answered);
  // When a request is refused, what is left in data is not checked.
  if (c.answered) {
    EXPECT_EQ(std::string(data.begin(), data.end()), c.external);
  }
}

// The ANSI blocks carry no terminator, so their text ends with the block. The length 3 keeps the
// zero inside u"a\0b", which the export then stops at, giving "a". As Latin-1, é is the single
// byte E9, while each of the two Japanese characters has no code and becomes a question mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, Export,
    testing::Values(ExportCase{"AnsiAsUtf8String", CF_TEXT, Bytes("\x93\xfa\x96\x7b\n"),
                               "UTF8_STRING", true, "日本\n"},
                    ExportCase{"UnicodeAsTextPlain", CF_UNICODETEXT, Units(u"日本é"),
                               "text/plain;charset=utf-8", true, "日本é"},
                    ExportCase{"UnicodeEndsAtItsZero", CF_UNICODETEXT,
                               Units(std::u16string(u"a\0b", 3)), "UTF8_STRING", true, "a"},
                    ExportCase{"StringIsLatin1", CF_UNICODETEXT, Units(u"café日本"), "STRING", true,
                               "caf\xe9??"},
                    ExportCase{"TextIsNoPicture", CF_TEXT, Bytes("a"), "image/png", false, ""}),
    [](const testing::TestParamInfo<ExportCase>& info) { return info.param.name; });

TEST_F(Formats, PicturesAloneOfferNoText) {
  // Four bytes cannot hold a DIB header, yet both picture names are offered: the offer follows
  // from the format, and the contents are not examined for it.
  Put(CF_DIB, {40, 0, 0, 0});
  std::lock_guard guard(Other().lock);
  ASSERT_EQ(Other().offers.size(), 1u);
  EXPECT_EQ(Other().offers[0], (std::vector<std::string>{"image/png", "image/bmp"}));
}

// Text another program offers, read in each of our formats.
struct ImportCase {
  const char* name;
  std::map<std::string, std::string> offered;
  UINT format;
  std::vector<BYTE> expected;
};

// Each case sets one offer and reads one format from it, so a single fetch has to be enough.
class Import : public Formats, public testing::WithParamInterface<ImportCase> {};

TEST_P(Import, TheFirstNameOnOfferIsFetchedOnceAndConverted) {
  const ImportCase& c = GetParam();
  OtherProgramOffers(c.offered);
  // Taken after the takeover, so just the read is measured. Failed requests count too, so trying a
  // name that is not on offer would break the expected 1.
  const int before = Fetches();
  EXPECT_EQ(Take(c.format), c.expected);
  EXPECT_EQ(Fetches() - before, 1);
}

// In Utf8BeforeString the fake lists STRING first, so UTF8_STRING wins by the clipboard's own
// preference, not by the order of the offer. In the last case E9 becomes é, which CP932 lacks, and
// so ends as a question mark. The offered texts have no terminator; the expected blocks do.
INSTANTIATE_TEST_SUITE_P(
    Cases, Import,
    testing::Values(
        ImportCase{"Utf8AsUnicode", {{"UTF8_STRING", "日本"}}, CF_UNICODETEXT, Units(u"日本")},
        ImportCase{"Utf8AsAnsi",
                   {{"UTF8_STRING", "日本"}},
                   CF_TEXT,
                   Bytes(std::string("\x93\xfa\x96\x7b") + '\0')},
        ImportCase{
            "TextPlainWhenAlone", {{"text/plain;charset=utf-8", "x"}}, CF_UNICODETEXT, Units(u"x")},
        ImportCase{"Utf8BeforeString",
                   {{"STRING", "latin"}, {"UTF8_STRING", "utf8"}},
                   CF_UNICODETEXT,
                   Units(u"utf8")},
        ImportCase{"StringIsLatin1", {{"STRING", "caf\xe9"}}, CF_UNICODETEXT, Units(u"café")},
        ImportCase{"StringAsAnsiLosesWhatCp932Lacks",
                   {{"STRING", "caf\xe9"}},
                   CF_TEXT,
                   Bytes(std::string("caf?") + '\0')}),
    [](const testing::TestParamInfo<ImportCase>& info) { return info.param.name; });

TEST_F(Formats, AvailabilityIsAnsweredFromTheOfferWithoutFetching) {
  OtherProgramOffers({{"UTF8_STRING", "text"}});
  const int fetches = Fetches();
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
  EXPECT_EQ(Fetches(), fetches);

  // Replaces the whole offer, so the text from before is gone. These few bytes are no complete
  // picture, which does not matter while nothing is fetched.
  OtherProgramOffers({{"image/png", "\x89PNG"}});
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(Fetches(), fetches);
}

TEST_F(Formats, AnOfferTheBackendReportedIsNotAskedAgain) {
  // The names arrive with the call while the fake itself has nothing on offer, so a positive
  // answer below can come just from this report.
  Host().ClipboardOffered({"text/plain;charset=utf-8"});
  const int queries = FormatQueries();
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
  EXPECT_EQ(FormatQueries(), queries);
  EXPECT_EQ(GetClipboardOwner(), nullptr);

  // An empty list withdraws the offer, so no text is available any more.
  Host().ClipboardOffered({});
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

// An empty result means either no formats or a clipboard that could not be opened.
std::vector<UINT> Enumerated() {
  std::vector<UINT> formats;
  if (!OpenClipboard(nullptr)) return formats;
  // Each call takes the format returned before it; 0 both starts the walk and ends it.
  for (UINT f = EnumClipboardFormats(0); f != 0; f = EnumClipboardFormats(f)) formats.push_back(f);
  CloseClipboard();
  return formats;
}

TEST_F(Formats, EnumerationListsHeldThenMadeFormats) {
  Put(CF_UNICODETEXT, Units(u"x"));
  EXPECT_EQ(Enumerated(), (std::vector<UINT>{CF_UNICODETEXT, CF_TEXT}));
  ASSERT_TRUE(OpenClipboard(nullptr));
  // Added without emptying, so the Unicode text stays held beside it. The zeroed block describes
  // no picture, yet CF_BITMAP is listed: enumerating does not try the conversion.
  SetClipboardData(CF_DIB, GlobalAlloc(GMEM_MOVEABLE, 40));
  CloseClipboard();
  // The two held formats come first, then the two that can be made from them, although the DIB was
  // set last.
  EXPECT_EQ(Enumerated(), (std::vector<UINT>{CF_DIB, CF_UNICODETEXT, CF_TEXT, CF_BITMAP}));
  EXPECT_EQ(EnumClipboardFormats(0), 0u);  // the clipboard is not open
}

TEST_F(Formats, EnumerationOfAnotherProgramsClipboardFetchesNothing) {
  OtherProgramOffers({{"UTF8_STRING", "text"}});
  const int fetches = Fetches();
  // One external name stands for both text formats, and neither is held as a block yet.
  EXPECT_EQ(Enumerated(), (std::vector<UINT>{CF_TEXT, CF_UNICODETEXT}));
  EXPECT_EQ(Fetches(), fetches);
}

}  // namespace
