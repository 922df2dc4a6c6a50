// The image clipboard. The graphics layer does every conversion: GetDIBits turns the top-down
// 32-bit pixels into bottom-up 24-bit rows (or copies 8-bit indices bottom-up), and BitBlt turns
// the pasted bitmap's colours into the image's format.
#include "imagewindow/image_clipboard.h"

#include <algorithm>
#include <cstring>

#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "platform/clipboard/clipboard.h"
#include "platform/gdi/packed_dib.h"

using namespace platform;

namespace {

// 1024 bytes, since an entry takes 4. An 8-bit block carries the whole table even when the image
// uses few colours, so biClrUsed can stay 0.
constexpr std::size_t kTableBytes = 256 * sizeof(RGBQUAD);

BITMAPINFOHEADER CopyHeader(const ImageSlot& image) {
  BITMAPINFOHEADER h;
  h.biWidth = image.width;
  h.biHeight = image.height;
  h.biBitCount = static_cast<WORD>(image.depth == 32 ? 24 : 8);
  h.biCompression = BI_RGB;
  return h;
}

// Header, table and rows of an image's CF_DIB block.
void FillCopyBlock(int slot, BYTE* block) {
  // The block must already have the size worked out in CopyImageToClipboard, since no length is
  // passed or checked here.
  const ImageSlot& image = ImageSlotTable[slot];
  const ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  const BITMAPINFOHEADER header = CopyHeader(image);
  std::memcpy(block, &header, sizeof header);
  BYTE* rows = block + sizeof header;
  if (image.depth == 8) {
    // The table is read through the memory context, so this relies on the image's DIB section
    // being selected into it.
    GetDIBColorTable(handles.memoryDC, 0, 256, reinterpret_cast<RGBQUAD*>(rows));
    rows += kTableBytes;
  }
  // A copy of the header, since GetDIBits fills in fields the block keeps at 0.
  BITMAPINFO256 request;
  request.bmiHeader = header;
  // For 8-bit rows GetDIBits also writes a colour table behind the header it is given, hence a
  // request with room for 256 entries.
  GetDIBits(handles.memoryDC, handles.bitmap, 0, static_cast<UINT>(image.height), rows,
            request.info(), DIB_RGB_COLORS);
}

}  // namespace

void CopyImageToClipboard(int slot) {
  if (!SlotInUse(slot)) return;
  const ImageSlot& image = ImageSlotTable[slot];
  if (!OpenClipboard(nullptr)) return;
  // The old contents go before the block is allocated, so a failed allocation leaves the clipboard
  // empty.
  EmptyClipboard();
  // 3 bytes a pixel, or 1, rounded up to a multiple of 4.
  const std::size_t rowBytes =
      (static_cast<std::size_t>(image.width) * (image.depth == 32 ? 3 : 1) + 3) & ~std::size_t{3};
  // An image 5 wide and 2 high: at 32 bits a row is 15 bytes padded to 16, so 40 + 2 * 16 = 72; at
  // 8 bits a row is 5 padded to 8, so 40 + 1024 + 2 * 8 = 1080.
  const std::size_t size = sizeof(BITMAPINFOHEADER) + (image.depth == 8 ? kTableBytes : 0) +
                           rowBytes * static_cast<std::size_t>(image.height);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
  if (!block) {
    // Closed before GUV_Pause, so that the clipboard is not held open for as long as that call
    // lasts.
    CloseClipboard();
    GUV_Pause("No enough memory for copy");
    return;
  }
  FillCopyBlock(slot, static_cast<BYTE*>(GlobalLock(block)));
  GlobalUnlock(block);
  // Once this succeeds the system owns the block, so it is not freed here and must not be written
  // to afterwards.
  SetClipboardData(CF_DIB, block);
  CloseClipboard();
}

HBITMAP BitmapFromDibBlock(const BYTE* block, std::size_t size, ClipboardColours& colours,
                           int* count) {
  *count = 0;
  PackedDib dib;
  if (!ReadPackedDib(block, size, &dib)) return nullptr;
  if (dib.info->bmiHeader.biBitCount <= 8) {
    *count = static_cast<int>(std::min<DWORD>(dib.tableEntries, 256));
    std::copy_n(dib.colours, *count, colours);
  }
  // CBM_INIT copies the pixels into the new bitmap, so the caller can unlock the block afterwards.
  // If the creation fails, `count` may still be above 0: test the bitmap first.
  return CreateDIBitmap(nullptr, &dib.info->bmiHeader, CBM_INIT, dib.bits, dib.info,
                        DIB_RGB_COLORS);
}

HBITMAP ReadClipboardBitmap(ClipboardColours& colours, int* count) {
  *count = 0;
  // CF_DIB wins when both formats are there. A CF_DIB block that cannot be read gives null;
  // CF_BITMAP is not tried after it.
  if (IsClipboardFormatAvailable(CF_DIB)) {
    if (!OpenClipboard(nullptr)) return nullptr;
    HGLOBAL block = GetClipboardData(CF_DIB);
    HBITMAP bitmap = nullptr;
    if (const auto* bytes = static_cast<const BYTE*>(block ? GlobalLock(block) : nullptr)) {
      bitmap = BitmapFromDibBlock(bytes, GlobalSize(block), colours, count);
      GlobalUnlock(block);
    }
    CloseClipboard();
    return bitmap;
  }
  if (IsClipboardFormatAvailable(CF_BITMAP)) {
    if (!OpenClipboard(nullptr)) return nullptr;
    HBITMAP held = GetClipboardData(CF_BITMAP);
    HBITMAP copy = held ? CopyImage(held, IMAGE_BITMAP, 0, 0, LR_COPYRETURNORG) : nullptr;
    CloseClipboard();
    return copy;
  }
  return nullptr;
}

void PasteClipboardToImage(int slot, int x, int y, PlacementPicker place) {
  if (!SlotInUse(slot)) return;
  ClipboardColours colours;
  int count = 0;
  HBITMAP bitmap = ReadClipboardBitmap(colours, &count);
  if (!bitmap) return;
  const ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  HDC source = CreateCompatibleDC(handles.memoryDC);
  HGDIOBJ previous = SelectObject(source, bitmap);
  BITMAP size;
  GetObject(bitmap, sizeof size, &size);
  const int w = size.bmWidth;
  const int h = size.bmHeight;
  bool placed = true;
  // A single -1 is enough to discard both coordinates. For a 41 x 30 bitmap centred on (100, 80)
  // the corner is (100 - 20, 80 - 15) = (80, 65).
  if (x == -1 || y == -1) {
    int centreX = 0;
    int centreY = 0;
    // Without a picker the paste counts as cancelled: nothing is drawn, but the clean-up below
    // still runs.
    placed = place && place(slot, w, h, &centreX, &centreY) == 0;
    x = centreX - w / 2;
    y = centreY - h / 2;
  }
  if (placed) {
    // Entries from `count` on keep their colours. Pixels already in the image keep their indices,
    // so those below `count` change colour with the table.
    if (count > 0) SetDIBColorTable(handles.memoryDC, 0, static_cast<UINT>(count), colours);
    BitBlt(handles.memoryDC, x, y, w, h, source, 0, 0, SRCCOPY);
    RepaintImage(slot);
  }
  // The bitmap has to leave the context first, since DeleteObject fails on one that is still
  // selected.
  SelectObject(source, previous);
  DeleteObject(bitmap);
  DeleteDC(source);
}

void PasteBitmapToImage(HBITMAP bitmap) {
  // CurrentImage can name a free slot, because GUV_DestroyImage leaves it alone. The bitmap is
  // deleted on this path too, as the caller has given it up.
  if (!SlotInUse(CurrentImage)) {
    DeleteObject(bitmap);
    return;
  }
  const ImageSlotHandles& handles = ImageSlotHandleTable[CurrentImage];
  HDC source = CreateCompatibleDC(handles.memoryDC);
  HGDIOBJ previous = SelectObject(source, bitmap);
  BITMAP size;
  GetObject(bitmap, sizeof size, &size);
  BitBlt(handles.memoryDC, 0, 0, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
  SelectObject(source, previous);
  DeleteObject(bitmap);
  DeleteDC(source);
}
