// Reading the desktop's scale: numbers as the settings write them, Xft.dpi through Xrm.
#include "platform/backend/x11/screen_scale.h"

#include <X11/Xresource.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace platform::x11 {
namespace {

constexpr double kDotsPerInchAtScaleOne = 96.0;

// The whole text as a positive finite number, spaces around it allowed; the decimal point is
// a point whatever the locale.
std::optional<double> PositiveNumber(const char* text) {
  if (text == nullptr) return std::nullopt;
  std::string_view s(text);
  const auto first = s.find_first_not_of(" \t\n");
  if (first == std::string_view::npos) return std::nullopt;
  s = s.substr(first, s.find_last_not_of(" \t\n") - first + 1);
  double value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value) || value <= 0)
    return std::nullopt;
  return value;
}

int Rounded(double scale) {
  if (scale >= kMaxScale) return kMaxScale;
  return std::max(1, static_cast<int>(std::lround(scale)));
}

// Xft.dpi of the resources' text, as a scale.
std::optional<double> ResourceScale(const char* resources) {
  if (resources == nullptr) return std::nullopt;
  XrmInitialize();
  const std::unique_ptr<_XrmHashBucketRec, decltype(&XrmDestroyDatabase)> database(
      XrmGetStringDatabase(resources), XrmDestroyDatabase);
  if (database == nullptr) return std::nullopt;
  char* type = nullptr;
  XrmValue value{};
  if (!XrmGetResource(database.get(), "Xft.dpi", "Xft.Dpi", &type, &value) || value.addr == nullptr)
    return std::nullopt;
  const std::optional<double> dpi = PositiveNumber(value.addr);
  if (!dpi) return std::nullopt;
  return *dpi / kDotsPerInchAtScaleOne;
}

}  // namespace

int ScaleOf(const ScaleSettings& settings) {
  if (const std::optional<double> own = PositiveNumber(settings.own)) return Rounded(*own);
  if (const std::optional<double> gdk = PositiveNumber(settings.gdkScale)) return Rounded(*gdk);
  if (const std::optional<double> dpi = ResourceScale(settings.resources)) return Rounded(*dpi);
  return 1;
}

int ReadScale(Display* display, const char* ownVariable) {
  return ScaleOf(ScaleSettings{ownVariable != nullptr ? std::getenv(ownVariable) : nullptr,
                               std::getenv("GDK_SCALE"), XResourceManagerString(display)});
}

}  // namespace platform::x11
