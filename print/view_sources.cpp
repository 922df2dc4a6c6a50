/*
 * Loads pictures and describes the views in them. LoadViewFolder lists a folder through
 * PictureFilesOf and hands the names to LoadViewFiles; that and LoadSideBySide decode through
 * ReadPicture, and the first failure ends the load with its message. Views are only pointers into
 * the pictures of the same ViewSet, so the set must outlive their use and its pictures must not be
 * resized. FlattenViews changes those pixels in place, which the views then show.
 */
#include "print/view_sources.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/codec/decode.h"
#include "print/natural_order.h"

namespace print {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPictureExtensions[] = {".png",  ".jpg", ".jpeg", ".gif", ".tif",
                                                   ".tiff", ".bmp", ".dib",  ".ico"};

// Looks at the name only, in lower case, so "A.JPG" passes; whether the content is a picture shows
// when it is decoded.
bool HasPictureExtension(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(std::begin(kPictureExtensions), std::end(kPictureExtensions), extension) !=
         std::end(kPictureExtensions);
}

// The picture in `path`, or why there is none.
std::variant<platform::codec::Picture, ViewsFailure> ReadPicture(const std::string& path) {
  // With an error code these queries report trouble by returning false rather than by throwing.
  std::error_code error;
  if (!fs::exists(path, error)) return ViewsFailure{"view " + path + ": no such file"};
  if (fs::is_directory(path, error)) return ViewsFailure{"view " + path + ": is a folder"};
  std::optional<platform::codec::Picture> picture = platform::codec::DecodePictureFile(path);
  if (!picture)
    return ViewsFailure{"view " + path +
                        ": not a picture this program reads (PNG, JPEG, GIF, TIFF, BMP, ICO), "
                        "or damaged, or larger than 2^28 pixels"};
  return std::move(*picture);
}

// Borrows the picture's pixels without copying; the stride equals the width because the view spans
// whole rows.
ViewImage WholeView(const platform::codec::Picture& picture, std::string name) {
  return {picture.pixels.data(), picture.width, picture.height, picture.width, std::move(name)};
}

}  // namespace

// Counts pictures, not views: a file split into several views is counted once.
std::uint64_t ViewSet::DecodedBytes() const {
  std::uint64_t bytes = 0;
  for (const platform::codec::Picture& picture : pictures)
    bytes += picture.pixels.size() * sizeof(std::uint32_t);
  return bytes;
}

ViewsResult LoadViewFiles(const std::vector<std::string>& paths) {
  if (paths.empty()) return ViewsFailure{"no views: name at least one picture"};
  ViewSet set;
  set.pictures.reserve(paths.size());
  for (const std::string& path : paths) {
    auto read = ReadPicture(path);
    if (auto* failure = std::get_if<ViewsFailure>(&read)) return std::move(*failure);
    set.pictures.push_back(std::move(std::get<platform::codec::Picture>(read)));
  }
  // A second pass, after the last picture is stored, so that no pointer is taken from a picture
  // that may still be moved.
  for (std::size_t i = 0; i < paths.size(); ++i)
    set.views.push_back(WholeView(set.pictures[i], paths[i]));
  // The set is moved into the result, which leaves the pictures' storage where it is. A copied
  // ViewSet would have views that still point into the original.
  return set;
}

ViewsResult LoadSideBySide(const std::string& path, int count) {
  auto read = ReadPicture(path);
  if (auto* failure = std::get_if<ViewsFailure>(&read)) return std::move(*failure);
  ViewSet set;
  set.pictures.push_back(std::move(std::get<platform::codec::Picture>(read)));
  const platform::codec::Picture& picture = set.pictures.front();
  // Also guards the division below against zero, and a count above the width would give views of
  // no width.
  if (count < 1 || count > picture.width)
    return ViewsFailure{"view " + path + ": " + std::to_string(picture.width) +
                        " pixels wide cannot hold " + std::to_string(count) +
                        " views side by side"};
  const int width = picture.width / count;
  for (int k = 0; k < count; ++k) {
    // A picture 1000 pixels wide with 3 views is cut at 333 and 666, and the last view is 334
    // wide. The stride stays the full picture width, since the views share its rows.
    const int left = k * width;
    const int right = k + 1 == count ? picture.width : left + width;
    set.views.push_back({picture.pixels.data() + left, right - left, picture.height, picture.width,
                         path + " " + std::to_string(k + 1) + "/" + std::to_string(count)});
  }
  return set;
}

// Goes through the pictures rather than the views, so pixels shared by several views are mixed
// once. Results are opaque, and a second call changes nothing.
void FlattenViews(ViewSet* views, std::uint32_t background) {
  for (platform::codec::Picture& picture : views->pictures) {
    for (std::uint32_t& pixel : picture.pixels) {
      const std::uint32_t alpha = pixel >> 24;
      if (alpha == 255) continue;
      std::uint32_t mixed = 0xFF000000u;
      for (const int shift : {16, 8, 0}) {
        const std::uint32_t over = (pixel >> shift) & 0xFF;
        const std::uint32_t under = (background >> shift) & 0xFF;
        // Adding 127 rounds to the nearest value: black at alpha 128 over white gives (255 * 127 +
        // 127) / 255 = 127, and alpha 0 gives the background exactly.
        mixed |= ((over * alpha + under * (255 - alpha) + 127) / 255) << shift;
      }
      pixel = mixed;
    }
  }
}

// Does not descend into subfolders. A folder that cannot be opened gives an empty list, the same
// as one without pictures.
std::vector<std::string> PictureFilesOf(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    if (!entry.is_regular_file(error) || !HasPictureExtension(entry.path())) continue;
    names.push_back(name);
  }
  // Directory order is unspecified, so the sort decides the order of the views. It compares bare
  // names; the folder is put in front afterwards.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return NaturallyBefore(a, b); });
  for (std::string& name : names) name = (fs::path(folder) / name).string();
  return names;
}

// Tests the folder first, because an empty list alone cannot tell a missing folder from one
// without pictures. One listed file that cannot be decoded fails the whole load.
ViewsResult LoadViewFolder(const std::string& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return ViewsFailure{"views " + folder + ": no such folder"};
  std::vector<std::string> files = PictureFilesOf(folder);
  if (files.empty()) return ViewsFailure{"views " + folder + ": the folder holds no pictures"};
  return LoadViewFiles(files);
}

}  // namespace print
