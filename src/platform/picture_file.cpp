// The names of numbered PNG pictures, and their files in the screenshot
// directory.
#include "platform/picture_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/png_writer.h"

namespace platform {

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

// The names in a directory (none when it cannot be read).
std::vector<std::string> NamesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
       it.increment(error))
    names.push_back(it->path().filename().string());
  return names;
}

enum class Written { Done, NameTaken, Failed };

// Creates the file only when no file of that name exists ("x": never over an
// earlier picture) and writes the bytes.
Written WriteNew(const std::string& path, const std::vector<uint8_t>& bytes,
                 std::string& errorText) {
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wbx"));
  if (!file) {
    if (errno == EEXIST) return Written::NameTaken;
    errorText = "cannot create " + path + ": " + std::strerror(errno);
    return Written::Failed;
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      std::fflush(file.get()) != 0) {
    errorText = "cannot write " + path;
    file.reset();
    std::remove(path.c_str());
    return Written::Failed;
  }
  return Written::Done;
}

}  // namespace

std::string ScreenshotDirectory() {
  const char* dir = std::getenv("NUMBRIX_SCREENSHOTS");
  if (dir != nullptr && *dir != 0) return dir;
  return ".";
}

int HighestPictureNumber(const std::string& stem, const std::vector<std::string>& names) {
  const std::string prefix = stem + "-", suffix = ".png";
  int highest = 0;
  for (const std::string& name : names) {
    if (name.size() < prefix.size() + 3 + suffix.size() || name.compare(0, prefix.size(), prefix) ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix))
      continue;
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    highest = std::max(highest, std::stoi(digits));
  }
  return highest;
}

std::string PictureName(const std::string& stem, int n) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", n);
  return stem + "-" + digits + ".png";
}

bool EncodePicture(const IndexedPicture& picture, std::vector<uint8_t>& png,
                   std::string& errorText) {
  return pngfile::EncodeIndexed(picture.width, picture.height, picture.indices, picture.palette,
                                picture.dotsPerInch, picture.dotsPerInch, png, errorText);
}

std::string WritePictureFile(const std::string& stem, const std::vector<uint8_t>& png,
                             std::string& errorText) {
  const std::filesystem::path dir = ScreenshotDirectory();
  // A name taken between the look at the directory and the write (another
  // program saving at the same moment) moves on to the next number.
  int n = HighestPictureNumber(stem, NamesIn(dir));
  for (int tries = 0; tries < 100; ++tries) {
    const std::string name = PictureName(stem, ++n);
    const std::string path = (dir / name).string();
    const Written written = WriteNew(path, png, errorText);
    if (written == Written::Done) return name;
    if (written == Written::Failed) return "";
  }
  errorText = "no free picture name in " + dir.string();
  return "";
}

}  // namespace platform
