// Copy, paste, the zooms and destroy take the window's slot without making it current; load
// and save make it current and leave it so.
#include "imagewindow/image_window_commands.h"

#include "guvkit.h"
#include "imagewindow/image_clipboard.h"
#include "imagewindow/image_file_dialogs.h"
#include "imagewindow/image_file_paths.h"
#include "imagewindow/image_file_settings.h"
#include "imagewindow/image_save_as.h"
#include "imagewindow/image_slots.h"
#include "imagewindow/image_window.h"
#include "platform/dialog/message_box.h"

namespace {

void Copy(platform::HWND window) {
  CopyImageToClipboard(FindImageByWindow(window));
}

void PasteAtCorner(platform::HWND window) {
  PasteClipboardToImage(FindImageByWindow(window), 0, 0, nullptr);
}

template <int kZoom>
void Zoom(platform::HWND window) {
  GUV_SetZoom(FindImageByWindow(window), kZoom);
}

void Destroy(platform::HWND window) {
  GUV_DestroyImage(FindImageByWindow(window));
}

// The chosen file is drawn at the image's top-left corner; the image keeps its size.
void Load(platform::HWND window) {
  SelectImageByWindow(window);
  char path[kChosenPathBytes];
  if (ChooseLoadFile(path) != 0) return;
  GUV_LoadImage(path, 0, 0);
  RepaintImage(CurrentImage);
}

// The filter entry the file was chosen with decides the format. A save that fails says so: the
// user chose this file and would otherwise believe it written.
void SaveAs(platform::HWND window) {
  SelectImageByWindow(window);
  char path[kChosenPathBytes];
  if (ChooseSaveFile(path) != 0) return;
  const ImageSaveResult saved = SaveImageWithFilter(path, SaveFilterIndex);
  if (saved.code == 0) return;
  const std::u16string text = u"Cannot save " + AnsiPathToUtf16(path) + u":\n" +
                              std::u16string(saved.why.begin(), saved.why.end());
  platform::MessageBox(window, text.c_str(), u"Save as", platform::MB_OK | platform::MB_ICONERROR);
}

constexpr ImageCommandEntry kCommands[] = {
    {kCommandCopy, Copy},         {kCommandPasteAtCorner, PasteAtCorner},
    {kCommandZoom50, Zoom<50>},   {kCommandZoom100, Zoom<100>},
    {kCommandZoom200, Zoom<200>}, {kCommandDestroy, Destroy},
    {kCommandLoad, Load},         {kCommandSaveAs, SaveAs},
};

}  // namespace

std::span<const ImageCommandEntry> ImageSlotCommands() {
  return kCommands;
}
