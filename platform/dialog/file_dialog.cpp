// The file chooser window: the folder, its entries, a name field, a filter button that steps
// through the filters, and the confirming and Cancel buttons. Entries are kept as the bytes the
// file system gave, so a name that is not UTF-8 can still be entered or chosen.
#include "platform/dialog/file_dialog.h"

#include "platform/dialog/dialog_window.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/dialog/message_box.h"
#include "platform/gdi/gdi.h"
#include "platform/text/codepage.h"
#include "platform/virtual_keys.h"
#include "platform/window/window.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kMargin = 10;
constexpr int kWidth = 460;
constexpr int kListHeight = 260;
constexpr int kRow = 23;
constexpr int kButtonW = 80;

struct Filter {
  std::u16string description;
  std::u16string pattern;
};

struct Entry {
  std::string name;  // bytes
  bool folder = false;
};

// Lives on RunFileDialog's stack while the window's user data points to it. `result` stays 0 while
// the dialog runs; setting it ends the modal loop.
struct DialogState {
  HWND hwnd = nullptr;
  bool save = false;
  DWORD flags = 0;
  std::u16string defaultExtension;
  std::vector<Filter> filters;
  std::size_t filter = 0;
  std::u16string typedPattern;  // a pattern typed into the name field overrides the filter's
  fs::path folder;
  std::vector<Entry> entries;
  int result = 0;
  std::string chosen;  // full path, bytes
};

ShownByDialogs<FileDialogShown>& Shown() {
  static ShownByDialogs<FileDialogShown> shown;
  return shown;
}

std::u16string Show(const std::string& bytes) {
  return Utf8ToUtf16(bytes);
}

// Folds ASCII letters only; other characters must match exactly.
char16_t Folded(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Matches the whole name by recursion on its tails. A '*' tries every tail, the empty one
// included: for "a.PNG" and "*.png" the tail ".PNG" matches ".png" once letters are folded. '?'
// takes exactly one UTF-16 unit.
bool Matches(std::u16string_view name, std::u16string_view glob) {
  if (glob.empty()) return name.empty();
  if (glob[0] == u'*') {
    for (std::size_t i = 0; i <= name.size(); ++i)
      if (Matches(name.substr(i), glob.substr(1))) return true;
    return false;
  }
  if (name.empty()) return false;
  if (glob[0] != u'?' && Folded(glob[0]) != Folded(name[0])) return false;
  return Matches(name.substr(1), glob.substr(1));
}

// "*.*" lists every file, names without a dot included, as the desktop's chooser does.
bool MatchesAny(std::u16string_view name, std::u16string_view patterns) {
  while (true) {
    // When no ';' is left, find gives npos and min turns it into the size, which marks the last
    // pattern.
    const std::size_t end = std::min(patterns.find(u';'), patterns.size());
    const std::u16string_view glob = patterns.substr(0, end);
    if (glob == u"*.*" || glob == u"*" || Matches(name, glob)) return true;
    if (end == patterns.size()) return false;
    patterns.remove_prefix(end + 1);
  }
}

bool IsPattern(std::u16string_view text) {
  return text.find_first_of(u"*?") != std::u16string_view::npos;
}

std::vector<Filter> ParseFilters(const WCHAR* list) {
  std::vector<Filter> filters;
  while (list && *list) {
    Filter f;
    f.description = list;
    // Steps over the text and its 0: for "Images" that is 6 + 1 units, to the pattern. A
    // description with no pattern after it is dropped.
    list += f.description.size() + 1;
    if (!*list) break;
    f.pattern = list;
    list += f.pattern.size() + 1;
    filters.push_back(std::move(f));
  }
  // The list is never returned empty; indexing by s.filter and the modulo in NextFilter rely on
  // that.
  if (filters.empty()) filters.push_back({u"All Files (*.*)", u"*.*"});
  return filters;
}

std::u16string CurrentPattern(const DialogState& s) {
  return s.typedPattern.empty() ? s.filters[s.filter].pattern : s.typedPattern;
}

std::u16string Row(const Entry& e) {
  if (e.name == "..") return u"..";
  return Show(e.name) + (e.folder ? u"/" : u"");
}

void Publish(const DialogState& s) {
  FileDialogShown shown;
  shown.folder = Show(s.folder.string());
  shown.filter = s.filters[s.filter].description;
  for (const Entry& e : s.entries) shown.entries.push_back(Row(e));
  Shown().Publish(s.hwnd, std::move(shown));
}

// Rebuilds s->entries and then the list box in the same order, so that a row number is also an
// index into the entries. The handlers that read LB_GETCURSEL depend on this. It needs the
// dialog's controls to exist, and it invalidates references into the old entries.
void List(DialogState* s) {
  s->entries.clear();
  std::vector<Entry> folders, files;
  std::error_code ec;
  const std::u16string pattern = CurrentPattern(*s);
  // Errors go to ec instead of being thrown, so a folder that cannot be opened gives no entries of
  // its own.
  for (fs::directory_iterator it(s->folder, ec), end; !ec && it != end; it.increment(ec)) {
    Entry e{it->path().filename().string(), it->is_directory(ec)};
    // Folders skip the pattern, so that one can still walk through them while a filter such as
    // "*.png" is on.
    if (e.folder)
      folders.push_back(std::move(e));
    else if (MatchesAny(Show(e.name), pattern))
      files.push_back(std::move(e));
  }
  // Compares bytes, so "B" sorts before "a".
  auto byName = [](const Entry& a, const Entry& b) { return a.name < b.name; };
  std::sort(folders.begin(), folders.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  if (s->folder != s->folder.root_path()) s->entries.push_back({"..", true});
  s->entries.insert(s->entries.end(), folders.begin(), folders.end());
  s->entries.insert(s->entries.end(), files.begin(), files.end());

  HWND list = GetDlgItem(s->hwnd, kFileDialogListId);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  for (const Entry& e : s->entries)
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Row(e).c_str()));
  SetWindowText(GetDlgItem(s->hwnd, kFileDialogFolderId), Show(s->folder.string()).c_str());
  SetWindowText(GetDlgItem(s->hwnd, kFileDialogFilterId),
                s->filters[s->filter].description.c_str());
  Publish(*s);
}

void EnterFolder(DialogState* s, const fs::path& folder) {
  std::error_code ec;
  // Resolves "..", links and parts that do not exist yet; if that fails the folder is taken as
  // given.
  fs::path canonical = fs::weakly_canonical(folder, ec);
  s->folder = ec ? folder : canonical;
  List(s);
}

std::u16string NameField(HWND dialog) {
  HWND edit = GetDlgItem(dialog, kFileDialogNameId);
  // One unit more than the text, for the 0 that GetWindowText writes; the resize then cuts the
  // string to the count it returns.
  std::u16string text(static_cast<std::size_t>(GetWindowTextLength(edit)) + 1, u'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowText(edit, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The entry the name field names when it shows the selected row, so that its bytes are used
// rather than the text shown for them.
const Entry* SelectedNamed(const DialogState& s, const std::u16string& typed) {
  const LRESULT row = SendMessage(GetDlgItem(s.hwnd, kFileDialogListId), LB_GETCURSEL, 0, 0);
  if (row < 0 || static_cast<std::size_t>(row) >= s.entries.size()) return nullptr;
  const Entry& e = s.entries[static_cast<std::size_t>(row)];
  // Compares without the '/' that Row adds to a folder. A folder typed with its slash is entered
  // through the path in Confirm instead.
  return Show(e.name) == typed ? &e : nullptr;
}

bool Ask(const DialogState& s, const std::u16string& text, UINT type) {
  const WCHAR* caption = s.save ? u"Save as" : u"Open";
  const int answer = MessageBox(s.hwnd, text.c_str(), caption, type);
  const bool ok = answer == IDOK || answer == IDYES;
  // The box leaves no window active behind it; the name field is where a person goes on.
  SetActiveWindow(s.hwnd);
  SetFocus(GetDlgItem(s.hwnd, kFileDialogNameId));
  return ok;
}

// Checks the path and, if it passes, ends the dialog with it. A refused path returns with result
// still 0, so the dialog stays open for another try.
void Accept(DialogState* s, fs::path path) {
  // The extension comes first, so that the checks below and the stored path see the final name.
  // With "txt" as default, "report" becomes "report.txt", while "v1.2" already has the extension
  // ".2" and stays as it is.
  std::error_code ec;
  if (s->save && !s->defaultExtension.empty() && !path.has_extension())
    path += "." + Utf16ToUtf8(s->defaultExtension);
  const std::u16string shown = Show(path.string());
  const bool exists = fs::exists(path, ec);
  if (!s->save && (s->flags & OFN_FILEMUSTEXIST) && !exists) {
    Ask(*s, shown + u"\nFile not found.", MB_OK | MB_ICONWARNING);
    return;
  }
  if ((s->flags & OFN_PATHMUSTEXIST) && !fs::is_directory(path.parent_path(), ec)) {
    Ask(*s, shown + u"\nThe folder does not exist.", MB_OK | MB_ICONWARNING);
    return;
  }
  // The question is asked only when the three tests before it hold; a No leaves the dialog
  // running.
  if (s->save && exists && (s->flags & OFN_OVERWRITEPROMPT) &&
      !Ask(*s, shown + u" already exists.\nDo you want to replace it?", MB_YESNO | MB_ICONWARNING))
    return;
  s->chosen = path.string();
  s->result = IDOK;
}

void Choose(DialogState* s, const Entry& e) {
  if (e.folder) {
    // The new path is built before EnterFolder runs. Listing it clears s->entries, which e may
    // refer to, so e must not be read after this call.
    EnterFolder(s, e.name == ".." ? s->folder.parent_path() : s->folder / e.name);
    return;
  }
  Accept(s, s->folder / e.name);
}

// What the confirming button does with the name field: a pattern lists by it, a folder is
// entered, anything else is the file.
void Confirm(DialogState* s) {
  const std::u16string typed = NameField(s->hwnd);
  if (typed.empty()) return;
  // Tried before the pattern test, so that a selected file whose own name holds '*' or '?' is
  // chosen rather than listed by.
  if (const Entry* e = SelectedNamed(*s, typed)) {
    if (e->folder) SetWindowText(GetDlgItem(s->hwnd, kFileDialogNameId), u"");
    Choose(s, *e);
    return;
  }
  if (IsPattern(typed)) {
    // Stays in force while folders are entered, until NextFilter clears it.
    s->typedPattern = typed;
    List(s);
    return;
  }
  // An absolute path on the right replaces the folder: typing "/tmp/a" gives "/tmp/a" whichever
  // folder is shown.
  const fs::path path = s->folder / fs::path(Utf16ToUtf8(typed));
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    SetWindowText(GetDlgItem(s->hwnd, kFileDialogNameId), u"");
    EnterFolder(s, path);
    return;
  }
  Accept(s, path);
}

void ActivateSelected(DialogState* s) {
  const LRESULT row = SendMessage(GetDlgItem(s->hwnd, kFileDialogListId), LB_GETCURSEL, 0, 0);
  if (row < 0 || static_cast<std::size_t>(row) >= s->entries.size()) return;
  // A copy, since entering a folder clears the entries while this one is in use.
  const Entry e = s->entries[static_cast<std::size_t>(row)];
  if (e.folder) SetWindowText(GetDlgItem(s->hwnd, kFileDialogNameId), u"");
  Choose(s, e);
}

void OnSelectionChange(DialogState* s) {
  const LRESULT row = SendMessage(GetDlgItem(s->hwnd, kFileDialogListId), LB_GETCURSEL, 0, 0);
  if (row < 0 || static_cast<std::size_t>(row) >= s->entries.size()) return;
  const Entry& e = s->entries[static_cast<std::size_t>(row)];
  // Selecting a folder leaves the field alone, so a name typed for saving survives a walk through
  // the folders.
  if (!e.folder) SetWindowText(GetDlgItem(s->hwnd, kFileDialogNameId), Show(e.name).c_str());
}

void NextFilter(DialogState* s) {
  // Wraps round: with three filters the index goes 0, 1, 2, 0.
  s->filter = (s->filter + 1) % s->filters.size();
  s->typedPattern.clear();
  // A pattern in the field is replaced by the new filter's, but a file name is kept.
  if (IsPattern(NameField(s->hwnd)))
    SetWindowText(GetDlgItem(s->hwnd, kFileDialogNameId), s->filters[s->filter].pattern.c_str());
  List(s);
}

DialogState* StateOf(HWND hwnd) {
  return reinterpret_cast<DialogState*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
}

LRESULT DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  DialogState* s = StateOf(hwnd);
  // There is no state while the window is being created, nor once RunFileDialog has cleared the
  // pointer.
  if (!s) return DefWindowProc(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          Confirm(s);
          break;
        case IDCANCEL:
          s->result = IDCANCEL;
          break;
        case kFileDialogFilterId:
          NextFilter(s);
          break;
        case kFileDialogListId:
          if (HIWORD(wParam) == LBN_DBLCLK) ActivateSelected(s);
          if (HIWORD(wParam) == LBN_SELCHANGE) OnSelectionChange(s);
          break;
        default:
          break;
      }
      return 0;
    case WM_CLOSE:
      // Only ends the loop, without going on to DefWindowProc; RunFileDialog destroys the window
      // afterwards.
      s->result = IDCANCEL;
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

HWND CreateDialogWindow(DialogState* s, const std::u16string& title, const std::u16string& name) {
  // Rows are stacked downwards: the list starts at 33, the name field at 303, the buttons at 336,
  // and the client area ends at 369.
  const int listTop = kMargin + kRow;
  const int nameTop = listTop + kListHeight + kMargin;
  const int buttonsTop = nameTop + kRow + kMargin;
  const int clientH = buttonsTop + kRow + kMargin;
  HWND dialog = CreateCentredDialog(kFileDialogClass, title.c_str(), kWidth, clientH);
  s->hwnd = dialog;
  // Set before the children are made, so that what they send to the dialog already finds its
  // state.
  SetWindowLongPtr(dialog, GWLP_USERDATA, reinterpret_cast<std::intptr_t>(s));
  const int right = kWidth - kMargin;
  DialogChild(dialog, u"STATIC", u"", SS_LEFT | SS_CENTERIMAGE,
              {kMargin, kMargin, right, listTop - 2}, kFileDialogFolderId);
  DialogChild(dialog, u"LISTBOX", u"", WS_BORDER | WS_TABSTOP,
              {kMargin, listTop, right, listTop + kListHeight}, kFileDialogListId);
  HWND edit = DialogChild(dialog, u"EDIT", name.c_str(), WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
                          {kMargin, nameTop, right, nameTop + kRow}, kFileDialogNameId);
  const int cancelLeft = right - kButtonW;
  const int okLeft = cancelLeft - kMargin - kButtonW;
  DialogChild(dialog, u"BUTTON", u"", BS_PUSHBUTTON | WS_TABSTOP,
              {kMargin, buttonsTop, okLeft - kMargin, buttonsTop + kRow}, kFileDialogFilterId);
  DialogChild(dialog, u"BUTTON", s->save ? u"Save" : u"Open", BS_DEFPUSHBUTTON | WS_TABSTOP,
              {okLeft, buttonsTop, okLeft + kButtonW, buttonsTop + kRow}, IDOK);
  DialogChild(dialog, u"BUTTON", u"Cancel", BS_PUSHBUTTON | WS_TABSTOP,
              {cancelLeft, buttonsTop, right, buttonsTop + kRow}, IDCANCEL);
  ShowWindow(dialog, SW_SHOW);
  SetActiveWindow(dialog);
  SetFocus(edit);
  return dialog;
}

// Enter in the list takes its row; elsewhere the dialog keys do what they do in every dialog.
void RunModal(DialogState* s) {
  RunDialogLoop(s->hwnd, s->result, [s](const MSG& msg) {
    // Without this, Enter in the list would act as IDOK and confirm the name field instead of the
    // selected row.
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_RETURN ||
        msg.hwnd != GetDlgItem(s->hwnd, kFileDialogListId))
      return false;
    ActivateSelected(s);
    return true;
  });
}

BOOL RunFileDialog(OPENFILENAME* ofn, bool save) {
  if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0) return FALSE;
  EnsureSystemClasses();
  RegisterDialogClass(kFileDialogClass, DialogProc);
  DialogState s;
  s.save = save;
  s.flags = ofn->Flags;
  if (ofn->lpstrDefExt) s.defaultExtension = ofn->lpstrDefExt;
  s.filters = ParseFilters(ofn->lpstrFilter);
  // Turns the 1-based index into a 0-based one. 0 and values past the end take the first filter: 3
  // with two pairs gives 0.
  s.filter =
      ofn->nFilterIndex >= 1 && ofn->nFilterIndex <= s.filters.size() ? ofn->nFilterIndex - 1 : 0;
  const std::u16string name = ofn->lpstrFile;
  if (IsPattern(name)) s.typedPattern = name;
  std::error_code ec;
  fs::path folder = ofn->lpstrInitialDir && *ofn->lpstrInitialDir
                        ? fs::path(Utf16ToUtf8(ofn->lpstrInitialDir))
                        : fs::current_path(ec);
  if (!fs::is_directory(folder, ec)) folder = fs::current_path(ec);

  {
    // The scope ends before DestroyWindow, so the owner is enabled again by the time the dialog
    // goes away.
    DisabledOwner disabled(ofn->hwndOwner);
    const std::u16string title = ofn->lpstrTitle ? ofn->lpstrTitle : (save ? u"Save as" : u"Open");
    CreateDialogWindow(&s, title, name);
    // Comes after the window is made, because listing the folder fills its controls.
    EnterFolder(&s, folder);
    RunModal(&s);
  }
  Shown().Forget(s.hwnd);
  // The state is a local of this function; with the pointer cleared, messages sent during
  // destruction go to DefWindowProc.
  SetWindowLongPtr(s.hwnd, GWLP_USERDATA, 0);
  DestroyWindow(s.hwnd);
  // Also covers a loop that ended with result 0, as it does on WM_QUIT.
  if (s.result != IDOK) return FALSE;

  const std::u16string path = Show(s.chosen);
  // Counts the ending 0, so nMaxFile of 10 holds a path of 9 units at most. A longer one returns
  // before any field of ofn is written.
  if (path.size() + 1 > ofn->nMaxFile) return FALSE;
  std::copy(path.begin(), path.end(), ofn->lpstrFile);
  ofn->lpstrFile[path.size()] = 0;
  ofn->nFilterIndex = static_cast<DWORD>(s.filter + 1);
  // For "/home/a.txt" the last slash is at 5 and the dot at 7, giving name offset 6 and extension
  // offset 8. A dot in a folder's name, or one that starts the file name as in ".profile", gives
  // extension offset 0.
  const std::size_t slash = path.rfind(u'/');
  const std::size_t nameStart = slash == std::u16string::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind(u'.');
  ofn->nFileOffset = static_cast<WORD>(nameStart);
  ofn->nFileExtension =
      dot != std::u16string::npos && dot > nameStart ? static_cast<WORD>(dot + 1) : 0;
  return TRUE;
}

}  // namespace

BOOL GetOpenFileName(OPENFILENAME* ofn) {
  return RunFileDialog(ofn, false);
}

BOOL GetSaveFileName(OPENFILENAME* ofn) {
  return RunFileDialog(ofn, true);
}

bool ShownByFileDialog(HWND dialog, FileDialogShown* shown) {
  return Shown().Read(dialog, shown);
}

}  // namespace platform
