// Copy, paste, the zooms and destroy take the window's slot without making it current; load
// and save make it current and leave it so.
#include "imagewindow/image_window_commands.h"

#include <string>

#include "guvkit.h"
#include "imagewindow/image_clipboard.h"
#include "imagewindow/image_file_dialogs.h"
#include "imagewindow/image_file_settings.h"
#include "imagewindow/image_files.h"
#include "imagewindow/image_save_as.h"
#include "imagewindow/image_slots.h"
#include "imagewindow/image_window.h"
#include "platform/text/closest_form.h"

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
  std::u16string path;
  if (ChooseLoadFile(&path) != 0) return;
  LoadImageFromPath(path, 0, 0);
  RepaintImage(CurrentImage);
}

// The filter entry the file was chosen with decides the format. A person who chose a name
// and got no file is told so and why, by the name as chosen, shown as the ANSI code page can:
// an older file of that name is left as it was, and would otherwise pass for this one.
void SaveAs(platform::HWND window) {
  SelectImageByWindow(window);
  std::u16string path;
  if (ChooseSaveFile(&path) != 0) return;
  const ImageSaveResult saved = SaveImageWithFilter(path, SaveFilterIndex);
  if (saved.code == 0) return;
  const std::string name = platform::Utf16ToAnsiClosest(path.substr(path.rfind(u'/') + 1));
  GUV_Pause(("Cannot save " + name + ": " + saved.why).c_str());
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
