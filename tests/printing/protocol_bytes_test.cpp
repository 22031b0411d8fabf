// Byte-exact print jobs for small pictures, derived by hand from the two
// protocols: the opening commands, every band or row header with its data,
// and the closing commands.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "printing/bit_image.h"
#include "printing/inks.h"
#include "printing/raster.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes B(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}
Bytes T(const std::string& text) {
  return Bytes(text.begin(), text.end());
}
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A picture whose inks are given column by column for every row alike.
InkPicture Columns(const std::vector<uint8_t>& columnInks, int height, int planes = 1) {
  InkPicture p;
  p.width = static_cast<int>(columnInks.size());
  p.height = height;
  p.planes = planes;
  p.outside = static_cast<uint8_t>(NoInk(planes));
  for (int y = 0; y < height; ++y)
    p.inks.insert(p.inks.end(), columnInks.begin(), columnInks.end());
  return p;
}

// IBM 72x120, 3 columns x 10 rows: column 0 black, column 1 gray 50, column
// 2 no ink. Y = 9: bands start at rows 0 and 8. Gray 50 in column 1 takes
// pattern byte 1 (0xAA) for every row; the second band holds rows 8 and 9 in
// bits 7 and 6.
TEST(BitImageBytes, IbmBandsOfEightRows) {
  const InkPicture picture = Columns({5, 4, 0}, 10);
  const Bytes expected = B({27, '3', 24}) +                                  // 24/216 inch
                         B({27, 'L', 3, 0, 0xFF, 0xAA, 0x00, '\r', '\n'}) +  // rows 0..7
                         B({27, 'L', 3, 0, 0xC0, 0x80, 0x00, '\r', '\n'}) +  // rows 8, 9
                         B({27, '3', 36});                                   // 1/6 inch again
  EXPECT_EQ(WholeJob(BitImageJob(picture, 1)), expected);
}

// Type 2 sends "K"; a width above 255 splits into low and high byte.
TEST(BitImageBytes, ColumnCountIsSentLowByteFirst) {
  const InkPicture picture = Columns(std::vector<uint8_t>(300, 5), 2);
  const Bytes job = WholeJob(BitImageJob(picture, 2));
  ASSERT_EQ(job.size(), 3u + 4 + 300 + 2 + 3);
  EXPECT_EQ(Bytes(job.begin() + 3, job.begin() + 7), B({27, 'K', 300 % 256, 1}));
  EXPECT_EQ(job[7], 0xC0) << "rows 0 and 1";
}

// Epson 180x180: bands of 24 rows, three bytes a column. Y = 29: bands at
// rows 0 and 24; in the second only the first byte (rows 24..31, of which
// 24..29 exist) starts above Y.
TEST(BitImageBytes, EpsonBandsOfTwentyFourRows) {
  const InkPicture picture = Columns({5, 5}, 30);
  const Bytes expected = B({27, '3', 24}) +
                         B({27, '*', 39, 2, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, '\r', '\n'}) +
                         B({27, '*', 39, 2, 0, 0xFC, 0, 0, 0xFC, 0, 0, '\r', '\n'}) + B({27, '2'});
  EXPECT_EQ(WholeJob(BitImageJob(picture, 13)), expected);
}

// A byte whose first row is the last row (Y) is sent empty: 17 rows, Y = 16,
// one band; its third byte would start at row 16.
TEST(BitImageBytes, AByteStartingAtTheLastRowIsEmpty) {
  const InkPicture picture = Columns({5}, 17);
  EXPECT_EQ(WholeJob(BitImageJob(picture, 13)),
            B({27, '3', 24, 27, '*', 39, 1, 0, 0xFF, 0xFF, 0x00, '\r', '\n', 27, '2'}));
  // Epson 60x180: "*" and the byte 0, 8-row bands at rows 0 and 8.
  EXPECT_EQ(WholeJob(BitImageJob(picture, 14)),
            B({27, '3', 24, 27, '*', 0,    1,    0,    0xFF, '\r', '\n',
               27, '*', 0,  1,  0,   0xFF, '\r', '\n', 27,   '2'}));
}

// LaserJet 75x75, 9 columns (W = 8, n = 2), 2 rows. Row 0 black: FF, then
// x = 8 alone in bit 7. Row 1 gray 25 takes pattern byte 1 (0x88) for every
// byte, and x = 8 is bit 7 of it.
TEST(RasterBytes, LaserJetOnePlane) {
  InkPicture picture = Columns(std::vector<uint8_t>(9, 5), 2);
  for (int x = 0; x < 9; ++x) picture.inks[9 + x] = 2;
  const Bytes expected = B({27}) + T("*t75R") + B({27}) + T("*r0A") +  //
                         B({27}) + T("*b2W") + B({0xFF, 0x80}) +       // row 0
                         B({27}) + T("*b2W") + B({0x88, 0x80}) +       // row 1
                         B({27}) + T("*rB") + B({27}) + T("E");
  EXPECT_EQ(WholeJob(RasterJob(picture, 3)), expected);
}

// PaintJet 90x90 with 2 planes, 10 columns (n = 2), 2 rows. Row 0 inks
// 0 1 2 3 0 1 2 3 1 2: plane 1 (bit 0) 01010101 10, plane 2 (bit 1)
// 00110011 01. Row 1 all ink 3: both planes FF C0.
TEST(RasterBytes, PaintJetAnnouncesWidthAndPlanes) {
  InkPicture picture = Columns({0, 1, 2, 3, 0, 1, 2, 3, 1, 2}, 2, 2);
  for (int x = 0; x < 10; ++x) picture.inks[10 + x] = 3;
  const Bytes expected = B({27}) + T("*t90R") + B({27}) + T("*r16S") + B({27}) + T("*r2U") +
                         B({27}) + T("*r0A") +                                          //
                         B({27}) + T("*b2V") + B({0x55, 0x80}) + B({27}) + T("*b2W") +  //
                         B({0x33, 0x40}) +                                              //
                         B({27}) + T("*b2V") + B({0xFF, 0xC0}) + B({27}) + T("*b2W") +  //
                         B({0xFF, 0xC0}) +                                              //
                         B({27}) + T("*rB") + B({27}) + T("E");
  EXPECT_EQ(WholeJob(RasterJob(picture, 11)), expected);
}

// Every page-printer type sends its own resolution; only 11 and 12 the
// width and planes.
TEST(RasterBytes, EachTypeOpensWithItsResolution) {
  const struct {
    int type;
    std::string opening;
  } cases[] = {{3, "*t75R"},  {4, "*t100R"}, {5, "*t150R"},  {6, "*t300R"}, {7, "*t75R"},
               {8, "*t100R"}, {9, "*t150R"}, {10, "*t300R"}, {11, "*t90R"}, {12, "*t180R"}};
  const InkPicture picture = Columns(std::vector<uint8_t>(17, 5), 1);
  for (const auto& c : cases) {
    const Bytes job = WholeJob(RasterJob(picture, c.type));
    Bytes start = B({27}) + T(c.opening);
    if (c.type >= 11) start = start + B({27}) + T("*r24S") + B({27}) + T("*r1U");
    start = start + B({27}) + T("*r0A") + B({27}) + T("*b3W");
    ASSERT_GE(job.size(), start.size());
    EXPECT_EQ(Bytes(job.begin(), job.begin() + start.size()), start) << "type " << c.type;
  }
}

// The picture made from screen colours goes through the associations; a
// colour above 15 takes the association of its low four bits.
TEST(InkPictureFromScreen, ColoursTakeTheirAssociatedInks) {
  std::array<uint8_t, 16> inks{};
  for (int c = 0; c < 16; ++c) inks[c] = static_cast<uint8_t>(c % 6);
  const InkPicture p = MakeInkPicture(4, 1, {0, 7, 15, 16 + 7}, 1, inks);
  EXPECT_EQ(p.inks, (std::vector<uint8_t>{0, 1, 3, 1}));
  EXPECT_EQ(p.At(4, 0), 0) << "outside the picture: no ink";
}

}  // namespace
