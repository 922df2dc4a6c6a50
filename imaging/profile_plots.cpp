/*
 * Turns pixel values into curves in the current image. PlotProfile maps one component to a height,
 * while the two Cr-Cb plots map a pixel to a point on the chroma plane; both join their points
 * through PathPoint, which relies on the pen left by the previous point. ReadImageRow fills
 * buffers in the layout the plots take, but it reads the same current image that the plots draw
 * into, so a caller plotting one image in another must select each in turn.
 */
#include "imaging/profile_plots.h"

#include <cstring>

#include "core/pixel_steps.h"
#include "guvkit.h"
#include "imaging/colour_models.h"
#include "imaging/drawing.h"

namespace {

constexpr int kAxisColour = 0x808080;
constexpr int kCrColour = 0xFF8888;
constexpr int kCbColour = 0x8888FF;
constexpr int kWhite = 0xFFFFFF;
// XOR with this turns white into magenta and back.
constexpr int kAlternation = 0x00FF00;
constexpr int kPlaneCentre = 128;
constexpr int kPlaneEnd = 256;
constexpr int kProfileBottom = 127;

int ComponentValue(const void* data, int i, ProfileComponent component) {
  // Tested before the word read below: these elements are single bytes, and reading them as words
  // would run past the buffer.
  if (component == ProfileComponent::kLumi) return static_cast<const unsigned char*>(data)[i];
  const int p = static_cast<int>(static_cast<const std::uint32_t*>(data)[i]);
  switch (component) {
    case ProfileComponent::kR:
      return (p >> 16) & 255;
    case ProfileComponent::kG:
      return (p >> 8) & 255;
    case ProfileComponent::kB:
      return p & 255;
    case ProfileComponent::kH:
      return GetHue(p);
    case ProfileComponent::kS:
      return GetSaturation(p);
    case ProfileComponent::kV:
      return GetValue(p);
    case ProfileComponent::kY:
      return LumaY(p);
    case ProfileComponent::kCr:
      return ChromaCr(p) + 128;
    case ProfileComponent::kCb:
      return ChromaCb(p) + 128;
    case ProfileComponent::kLumi:
      break;
  }
  return 0;
}

int FullScale(ProfileComponent component) {
  return component == ProfileComponent::kH ? 359 : 255;
}

// The first point of a path sets its pixel; each later one draws a line from the pen.
void PathPoint(bool first, int x, int y, int colour) {
  if (first) {
    // The pen moves even when the point lies outside the image, so a clipped start still anchors
    // the next line.
    GUV_SetPixel(x, y, colour);
  } else {
    GUV_DrawLine(colour, PenX, PenY, x, y);
  }
}

void DrawLabel(const char* text, int x, int baseline, int colour) {
  // TextLeft moves too, so that a wrapped label returns to its own left edge.
  TextX = TextLeft = x;
  TextY = baseline;
  guv_tc = colour;
  DrawString(text);
}

void DrawChromaAxes() {
  GUV_DrawLine(kAxisColour, 0, kPlaneCentre, kPlaneEnd, kPlaneCentre);
  GUV_DrawLine(kAxisColour, kPlaneCentre, 0, kPlaneCentre, kPlaneEnd);
  DrawLabel("Cr", 110, 16, kCrColour);
  DrawLabel("Cb", 238, 144, kCbColour);
}

// Cb grows to the right and Cr upward.
void ChromaPoint(bool first, std::uint32_t p, int colour) {
  const int value = static_cast<int>(p);
  PathPoint(first, ChromaCb(value) + kPlaneCentre, kPlaneCentre - ChromaCr(value), colour);
}

}  // namespace

void ReadImageRow(void* destination, int y, int count) {
  if (CurrentImage < 0 || CurrentImage >= kImageSlotCount) return;
  const ImageSlot& image = ImageSlotTable[CurrentImage];
  if (!image.inUse || count <= 0) return;
  const int elementBytes = image.depth == 32 ? 4 : 1;
  auto* bytes = static_cast<unsigned char*>(destination);
  // Clearing comes before the row test and the copy, so a missing row reads as zeros and a short
  // one gets a zero tail: count 640 on a width of 500 leaves 140 zeros.
  std::memset(bytes, 0, static_cast<std::size_t>(count) * elementBytes);
  if (y < 0 || y >= image.height) return;
  const int inside = count < image.width ? count : image.width;
  const unsigned char* row =
      elementBytes == 4 ? reinterpret_cast<const unsigned char*>(PixelWord(CurrentImage, 0, y))
                        : PixelByte(CurrentImage, 0, y);
  std::memcpy(bytes, row, static_cast<std::size_t>(inside) * elementBytes);
}

void PlotProfile(const void* data, int originX, int count, ProfileComponent component, int colour) {
  const int scale = FullScale(component);
  for (int i = 0; i < count; ++i) {
    const int value = ComponentValue(data, i, component);
    // Multiplying before dividing keeps the precision: 200 of 255 gives 25400 / 255 = 99, hence
    // row 28.
    PathPoint(i == 0, originX + i, kProfileBottom - value * kProfileBottom / scale, colour);
  }
}

void PlotCrCbRow(const std::uint32_t* data, int count) {
  DrawChromaAxes();
  int colour = kWhite;
  for (int i = 0; i < count; ++i) {
    ChromaPoint(i == 0, data[i], colour);
    colour ^= kAlternation;
  }
}

void PlotCrCbArea(int rows, const std::uint32_t* data, int count) {
  DrawChromaAxes();
  for (int r = 0; r < rows; ++r) {
    // Rows lie without gaps; the offset is widened so that a large area does not overflow int.
    const std::uint32_t* row = data + static_cast<std::ptrdiff_t>(r) * count;
    for (int i = 0; i < count; ++i) ChromaPoint(i == 0, row[i], kWhite);
  }
}
