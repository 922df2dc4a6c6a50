// Text Window commands: answer, and the text clipboard (clipboard-set-text, clipboard-get-text).
#include <string>

#include "platform/clipboard/clipboard.h"
#include "platform/text/codepage.h"
#include "platform/window/window.h"
#include "textwindow/line_input.h"
#include "tools/script/clipboard_access.h"
#include "tools/script/command.h"
#include "tools/script/file_output.h"
#include "tools/script/inject.h"
#include "tools/script/settle.h"

namespace {

// answer TEXT: waits for a line input, then types TEXT and Enter into it. The keys go to the
// focused window, which the input brought to the front; any Text Window feeds the input.
Outcome AnswerCommand(const RunnerOptions& options, const Args& args) {
  if (args.size() != 1) return Wrong("answer needs one TEXT argument (quote it if it has blanks)");
  if (!SettleUntil([] { return LineInputWindow.load() != 0; }, options.timeoutMs)) {
    return Failed("no line input runs");
  }
  TypeText(platform::Utf8ToUtf16(args[0]));
  TapKey(platform::VK_RETURN, u"\r", {});
  return Done();
}

// clipboard-set-text TEXT: as CF_UNICODETEXT and CF_TEXT.
Outcome ClipboardSetTextCommand(const RunnerOptions& options, const Args& args) {
  if (args.size() != 1) return Wrong("clipboard-set-text needs one TEXT argument");
  const std::u16string unicode = platform::Utf8ToUtf16(args[0]);
  const std::string ansi = platform::Utf16ToAnsi(unicode);
  if (!OpenClipboardWhenFree(options)) return Failed("the clipboard stays open");
  platform::EmptyClipboard();
  platform::SetClipboardData(platform::CF_UNICODETEXT,
                             BlockOf(unicode.c_str(), (unicode.size() + 1) * sizeof(char16_t)));
  platform::SetClipboardData(platform::CF_TEXT, BlockOf(ansi.c_str(), ansi.size() + 1));
  platform::CloseClipboard();
  return Done();
}

// clipboard-get-text FILE: the CF_TEXT bytes as they are, without the final zero (an empty
// file when the clipboard holds no text).
Outcome ClipboardGetTextCommand(const RunnerOptions& options, const Args& args) {
  if (args.size() != 1) return Wrong("clipboard-get-text needs FILE");
  std::string bytes;
  if (!OpenClipboardWhenFree(options)) return Failed("the clipboard stays open");
  ClipboardBlockBytes(platform::CF_TEXT, &bytes);
  platform::CloseClipboard();
  return WriteWholeFile(args[0], bytes.substr(0, bytes.find('\0')));
}

}  // namespace

void AddTextWindowCommands(CommandTable* table) {
  table->push_back({"answer", AnswerCommand});
  table->push_back({"clipboard-set-text", ClipboardSetTextCommand});
  table->push_back({"clipboard-get-text", ClipboardGetTextCommand});
}
