// Each command takes the window's slot without making it current.
#include "imagewindow/image_window_commands.h"

#include "guvkit.h"
#include "imagewindow/image_clipboard.h"
#include "imagewindow/image_slots.h"
#include "imagewindow/image_window.h"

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

constexpr ImageCommandEntry kCommands[] = {
    {kCommandCopy, Copy},         {kCommandPasteAtCorner, PasteAtCorner},
    {kCommandZoom50, Zoom<50>},   {kCommandZoom100, Zoom<100>},
    {kCommandZoom200, Zoom<200>}, {kCommandDestroy, Destroy},
};

}  // namespace

std::span<const ImageCommandEntry> ImageSlotCommands() {
  return kCommands;
}
