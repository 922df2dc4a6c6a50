/*
 * Runs each MagickCore operation with settings and an error record of its own, which a local Call
 * acquires and frees. Pictures travel between the functions as owning Image pointers, and a resize
 * yields a new picture beside its source. The error record is freed unread, so a failure shows
 * only as an empty Image or a zero size.
 */
#include "bench/support/magick_peer.h"

#include <magick/MagickCore.h>

#include <cstring>

namespace peer {

namespace {

// The library's settings and error record for one call.
struct Call {
  ImageInfo* info;
  ExceptionInfo* exception;

  Call() {
    // Runs once, at the first Call, so the library is started and limited before any operation
    // uses it. MagickFalse leaves the signal handlers alone.
    static const bool started = [] {
      MagickCoreGenesis(nullptr, MagickFalse);
      SetMagickResourceLimit(ThreadResource, 1);
      return true;
    }();
    (void)started;
    info = AcquireImageInfo();
    exception = AcquireExceptionInfo();
  }
  ~Call() {
    DestroyExceptionInfo(exception);
    DestroyImageInfo(info);
  }
  // A copy would free both records a second time.
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
};

}  // namespace

void ImageDeleter::operator()(_Image* image) const {
  DestroyImage(image);
}

Image Decode(std::span<const std::uint8_t> file) {
  Call call;
  return Image(BlobToImage(call.info, file.data(), file.size(), call.exception));
}

Image Read(const std::string& path) {
  Call call;
  CopyMagickString(call.info->filename, path.c_str(), MaxTextExtent);
  return Image(ReadImage(call.info, call.exception));
}

Image Import(const std::uint32_t* pixels, int width, int height) {
  Call call;
  // On a little-endian machine 0x00RRGGBB lies in memory as BB GG RR 00, hence this channel order.
  Image image(ConstituteImage(static_cast<size_t>(width), static_cast<size_t>(height), "BGRP",
                              CharPixel, pixels, call.exception));
  if (image) {
    SetImageDepth(image.get(), 8);
    SetImageType(image.get(), TrueColorType);
  }
  return image;
}

// "P" skips a byte.
void Export(const Image& image, std::uint32_t* out) {
  Call call;
  ExportImagePixels(image.get(), 0, 0, image->columns, image->rows, "BGRP", CharPixel, out,
                    call.exception);
}

std::size_t EncodedSize(const Image& image, const char* format, int quality) {
  Call call;
  CopyMagickString(call.info->magick, format, MaxTextExtent);
  // The const reference protects only the pointer: format and quality are written into the picture
  // and stay there after the call.
  CopyMagickString(image->magick, format, MaxTextExtent);
  call.info->quality = image->quality = static_cast<size_t>(quality);
  // Must be a string from the library's allocator, because DestroyImageInfo frees it.
  call.info->sampling_factor = AcquireString("2x2,1x1,1x1");
  size_t length = 0;
  void* blob = ImageToBlob(call.info, image.get(), &length, call.exception);
  if (blob == nullptr) return 0;
  RelinquishMagickMemory(blob);
  return length;
}

Image ResizeCatrom(const Image& image, int width, int height) {
  Call call;
  return Image(ResizeImage(image.get(), static_cast<size_t>(width), static_cast<size_t>(height),
                           CatromFilter, 1.0, call.exception));
}

}  // namespace peer
