// The web edition's pictures: in the page, a download named as the desktop
// would name the file; in the headless player, the desktop's file.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/picture_file.h"
#include "platform/web_host.h"

namespace platform {

namespace {

// The downloads go to a folder the program cannot see, so the user's folder
// keeps the name of the last one (hidden, as the page lists no dot files),
// and the numbers go on after a reload.
std::string LastNameFile(const std::string& stem) {
  return ScreenshotDirectory() + "/." + stem + "-last-picture";
}

int LastNumberGiven(const std::string& stem) {
  std::vector<uint8_t> bytes;
  if (!files::ReadFirst(LastNameFile(stem), 64, bytes)) return 0;
  return HighestPictureNumber(stem, {std::string(bytes.begin(), bytes.end())});
}

}  // namespace

std::string SavePicture(const std::string& stem, const IndexedPicture& picture,
                        std::string& errorText) {
  std::vector<uint8_t> png;
  if (!EncodePicture(picture, png, errorText)) return "";
  // Numbers given in this visit count when the browser would not store the mark.
  static std::map<std::string, int> givenThisVisit;
  int& given = givenThisVisit[stem];
  const int n = std::max(LastNumberGiven(stem), given) + 1;
  const std::string name = PictureName(stem, n);
  if (!web::OfferDownload(name, png)) return WritePictureFile(stem, png, errorText);
  given = n;
  files::WriteAll(LastNameFile(stem), std::vector<uint8_t>(name.begin(), name.end()));
  return name;
}

}  // namespace platform
