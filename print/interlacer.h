// Making a print: the views fitted and resampled band by band, straight from their decoded
// pictures, each pixel taking the view (or, blending, the mix of views) the lens grid gives
// it, written in order to a row writer on the job's threads (band_writer.h). A band needs
// only the source rows under it, so the working set is bounded whatever the print's size.
#pragma once

#include <cstdint>
#include <vector>

#include "print/band_writer.h"
#include "print/lens_grid.h"
#include "print/print_file.h"
#include "print/print_job.h"
#include "print/print_layout.h"
#include "print/view_sources.h"

namespace print {

inline constexpr std::size_t kBandWorkingSetBytes = std::size_t{160} << 20;
// What one band may hold of source rows resampled along x, for one view at a time.
inline constexpr std::size_t kAcrossBytes = std::size_t{16} << 20;

class Interlacer {
 public:
  // job.lens.views must equal views.views.size() and the job's lens settings must pass
  // CheckLensSettings; the views must outlive the interlacer.
  Interlacer(const PrintJob& job, const ViewSet& views);
  ~Interlacer();

  const PrintLayout& Layout() const { return layout_; }
  const LensGrid& Grid() const { return grid_; }
  // File rows [y, y + rows) as RGB bytes, fileWidth * 3 per row.
  void RenderRows(int y, int rows, std::uint8_t* rgb) const;
  // RenderRows as a band renderer for WritePrintFile.
  RenderBand Bands() const;
  // The job's thread count, held to what keeps the bands in flight within
  // kBandWorkingSetBytes: each rendering band needs about BandBytes(), and the writer's queue
  // two finished bands a thread.
  int Threads() const;
  std::size_t BandBytes() const;

 private:
  struct ViewTaps;
  struct Shares;
  void ShareRows(int y, int rows, Shares* shares) const;
  void AddView(int view, const Shares& shares, int y, int rows, std::vector<float>* sum) const;
  struct ViewPass;
  void AddViewRows(const ViewPass& pass, std::size_t begin, std::size_t end, int rowFrom, int rowTo,
                   std::vector<float>* sum) const;

  PrintJob job_;
  const ViewSet& views_;
  LensGrid grid_;
  PrintLayout layout_;
  std::vector<ViewTaps> taps_;
};

}  // namespace print
