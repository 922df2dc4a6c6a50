// The TIFF row writer: RGB scanlines, LZW with horizontal differencing, the resolution in
// inches and the lens settings in ImageDescription.
#include <algorithm>
#include <vector>

#include "print/library_reports.h"
#include "print/print_file.h"

namespace print {

namespace {

// Sets the tags that have to be in place before the first scanline. The && chain stops at the
// first tag libtiff refuses and also fixes the order: the predictor belongs to the LZW codec, so
// compression comes before it, and the default strip size is asked for last, once the row's layout
// is known.
bool WriteTags(TIFF* tiff, const PrintFileHeader& h) {
  bool ok = TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(h.width)) &&
            TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(h.height)) &&
            TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3) &&
            TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8) &&
            TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
            TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
            TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
            TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW) &&
            TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL) &&
            TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) &&
            TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<float>(h.dpiX)) &&
            TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<float>(h.dpiY)) &&
            TIFFSetField(tiff, TIFFTAG_SOFTWARE, "guvkit-lenticular") &&
            TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
  if (ok && !h.lensSettings.empty())
    ok = TIFFSetField(tiff, TIFFTAG_IMAGEDESCRIPTION,
                      (std::string(kLensSettingsKey) + " " + h.lensSettings).c_str());
  return ok;
}

// Owns the open TIFF handle. Finish or the destructor closes it, whichever comes first.
class TiffRowWriter final : public PrintRowWriter {
 public:
  TiffRowWriter(TIFF* tiff, int width) : tiff_(tiff), row_(static_cast<std::size_t>(width) * 3) {}
  // Closes a file that was given up before Finish; after Finish the handle is null and nothing is
  // closed twice.
  ~TiffRowWriter() override {
    if (tiff_) TIFFClose(tiff_);
  }

  // Row numbers run on between calls: two calls of 16 rows write scanlines 0 to 15 and 16 to 31.
  // After one failed scanline ok_ stays false and later calls write nothing.
  bool WriteRows(const std::uint8_t* rgb, int rows) override {
    for (int r = 0; r < rows && ok_; ++r) {
      // libtiff may encode in place: give it a copy of the row.
      std::copy_n(rgb + static_cast<std::size_t>(r) * row_.size(), row_.size(), row_.begin());
      ok_ = TIFFWriteScanline(tiff_, row_.data(), next_++, 0) == 1;
    }
    return ok_;
  }

  // The last call on a writer, since the handle is gone afterwards. TIFFClose returns no status,
  // so the flush before it is what lets a late write error be reported.
  bool Finish() override {
    ok_ = ok_ && TIFFFlush(tiff_) == 1;
    TIFFClose(tiff_);
    tiff_ = nullptr;
    return ok_;
  }

 private:
  TIFF* tiff_;
  std::vector<std::uint8_t> row_;
  uint32_t next_ = 0;
  bool ok_ = true;
};

}  // namespace

std::unique_ptr<PrintRowWriter> OpenTiffRowWriter(const std::string& path,
                                                  const PrintFileHeader& header) {
  // A print of more than 4 GB needs BigTIFF.
  const bool big = static_cast<std::uint64_t>(header.width) * header.height * 3 > (3ull << 30);
  // The size compared is that of the uncompressed pixels: 32768 x 32768 makes exactly 3 * 2^30
  // bytes and still opens with "w", one more row switches to "w8".
  TIFF* tiff = OpenTiffQuietly(path, big ? "w8" : "w");
  if (!tiff) return nullptr;
  auto writer = std::make_unique<TiffRowWriter>(tiff, header.width);
  // The writer already holds the handle, so returning here closes it through the destructor.
  if (!WriteTags(tiff, header)) return nullptr;
  return writer;
}

}  // namespace print
