// The web edition's PNG encoder: stored deflate blocks (no libpng there).
#include "platform/png_encode.h"

namespace pngfile {

bool Encode(const Picture& picture, std::vector<uint8_t>& png, std::string&) {
  png = StoredPng(picture);
  return true;
}

}  // namespace pngfile
