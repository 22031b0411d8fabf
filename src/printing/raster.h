// The raster protocol of the page printers (types 3..12), one raster row per
// screen row:
//
//   Esc "*t" <dpi> "R"                      resolution
//   PaintJet (11, 12): Esc "*r" <8n> "S", Esc "*r" <planes> "U"
//   Esc "*r0A"                              start raster graphics at the left
//   per row, per plane: Esc "*b" <n> "V" (planes before the last) or "W"
//     (the last), then n bytes; x = 8(m-1)+i in bit 7-i of byte m
//   Esc "*rB" Esc "E"                       end raster graphics, eject the page
//
// n = (width - 1) div 8 + 1. With one plane a dot is the dither bit of its
// ink in byte y mod 8 of the pattern; with more planes plane p holds bit
// p - 1 of the ink. Numbers are decimal, without leading zeros or blanks.
#pragma once

#include "printing/inks.h"
#include "printing/print_job.h"

// The job for the picture (with its planes) on the given page-printer type.
// The job reads the picture while it runs, so the picture must outlive it.
PrintJob RasterJob(const InkPicture& picture, int type);
