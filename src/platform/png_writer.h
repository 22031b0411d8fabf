// Writing pictures as PNG files (snapshots of numbrix-play, F12 screenshots).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pngfile {

// Writes width x height pixels of 0xRRGGBB, row by row, as an 8-bit RGB PNG.
// false with errorText when the file cannot be written.
bool WriteRgb(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels,
              std::string& errorText);

// Encodes width x height palette indices (row by row) as a PNG in memory with
// the palette's 0xRRGGBB colours (at most 256; 16 or fewer give 4-bit pixels)
// and the resolution in dots per inch across and down recorded in its pHYs
// chunk. false with errorText when the picture is empty or an index lies
// beyond the palette.
bool EncodeIndexed(int width, int height, const std::vector<uint8_t>& indices,
                   const std::vector<uint32_t>& palette, int dpiX, int dpiY,
                   std::vector<uint8_t>& png, std::string& errorText);

// Reads an 8-bit RGB or RGBA PNG into 0xRRGGBB pixels (for tests and tools;
// through libpng, so only in the desktop build).
bool ReadRgb(const std::string& path, int& width, int& height, std::vector<uint32_t>& pixels,
             std::string& errorText);

// The current framebuffer as 0xRRGGBB pixels (gfx::FrameBuffer through
// gfx::ColourRGB); empty when no graphics mode is open.
std::vector<uint32_t> FramebufferRgb(int& width, int& height);

// Nearest-neighbour scaling of a picture to newWidth x newHeight.
std::vector<uint32_t> ScaleNearest(const std::vector<uint32_t>& pixels, int width, int height,
                                   int newWidth, int newHeight);

}  // namespace pngfile
