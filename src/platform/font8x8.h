// The 8x8 bitmap font of the graphics layer: one glyph for each of the 256
// codes of code page 437, eight rows from the top, bit 7 the leftmost pixel.
// The table is generated (tools/fontgen/fontgen.py).
#pragma once

#include <cstdint>

namespace gfx {

extern const uint8_t kFont8x8[256][8];

}  // namespace gfx
