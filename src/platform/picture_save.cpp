// The desktop's pictures: PNG files in the screenshot directory.
#include "platform/picture_file.h"

namespace platform {

std::string SavePicture(const std::string& stem, const IndexedPicture& picture,
                        std::string& errorText) {
  std::vector<uint8_t> png;
  if (!EncodePicture(picture, png, errorText)) return "";
  return WritePictureFile(stem, png, errorText);
}

}  // namespace platform
