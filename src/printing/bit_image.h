// The bit-image protocol of the dot-matrix types (1, 2, 13, 14): the picture
// printed in bands of 8 or 24 rows, one graphics command per band.
//
//   Esc "3" 24                              line spacing 24/216 inch (1/9)
//   per band r = 0, b, 2b, ... while r < height - 1:
//     Esc <type's letters> N%256 N/256      N = width in columns
//     N columns of b/8 bytes, top row in bit 7, each dot shaded by the
//     dither pattern of its ink (byte x mod 8 of the pattern)
//     CR LF
//   Esc "3" 36 (types 1, 2) or Esc "2" (13, 14): back to 1/6-inch lines
#pragma once

#include "printing/inks.h"
#include "printing/print_job.h"

// The job for the picture (one plane) on the given dot-matrix type. The job
// reads the picture while it runs, so the picture must outlive it.
PrintJob BitImageJob(const InkPicture& picture, int type);
