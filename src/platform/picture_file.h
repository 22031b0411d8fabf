// Pictures the user keeps: PNG files written beside the F12 screenshots, in
// the directory named by $NUMBRIX_SCREENSHOTS, else the current directory.
// Every such picture goes through SavePicture, which the web edition has of
// its own (web_picture_save.cpp): the page hands the file over as a download.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Palette indices, row by row, with the 0xRRGGBB colour of each index (at
// most 256) and the resolution the picture is meant to be printed at.
struct IndexedPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> indices;
  std::vector<uint32_t> palette;
  int dotsPerInch = 0;  // 0: none recorded
};

// Where F12 puts screenshots and pictures go: $NUMBRIX_SCREENSHOTS, else the
// current directory.
std::string ScreenshotDirectory();

// The highest number n of the files "<stem>-<n>.png" (n of at least three
// digits, as "plot-007.png") among the names given; 0 when there is none.
int HighestPictureNumber(const std::string& stem, const std::vector<std::string>& names);

// The name of picture n: stem, "-", n in at least three digits, ".png".
std::string PictureName(const std::string& stem, int n);

// The picture as an indexed PNG; false with errorText when it cannot be
// encoded (empty, or an index beyond the palette).
bool EncodePicture(const IndexedPicture& picture, std::vector<uint8_t>& png,
                   std::string& errorText);

// Writes PNG bytes in ScreenshotDirectory under the next name after the
// highest one already there (plot-001.png, plot-002.png, ...; a file is never
// replaced). The file's name without the directory, or empty with errorText.
std::string WritePictureFile(const std::string& stem, const std::vector<uint8_t>& png,
                             std::string& errorText);

// Keeps the picture as an indexed PNG: written by WritePictureFile; in the
// web page, offered as a download under the name the file would have (the
// numbers go on from visit to visit). The name, or empty with errorText.
std::string SavePicture(const std::string& stem, const IndexedPicture& picture,
                        std::string& errorText);

}  // namespace platform
