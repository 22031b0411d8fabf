// A graph print as the printer protocols build it: opening commands, then one
// piece per band (bit image) or raster row, then closing commands. The
// sender can stop between pieces (Esc, a refused byte) and still close the
// job properly.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct PrintJob {
  std::vector<uint8_t> opening;
  int pieces = 0;
  // Appends the bytes of piece 0..pieces-1 to out.
  std::function<void(int piece, std::vector<uint8_t>& out)> piece;
  std::vector<uint8_t> closing;
};

// Every byte of the job, nothing stopped: what a printer receives.
inline std::vector<uint8_t> WholeJob(const PrintJob& job) {
  std::vector<uint8_t> bytes = job.opening;
  for (int i = 0; i < job.pieces; ++i) job.piece(i, bytes);
  bytes.insert(bytes.end(), job.closing.begin(), job.closing.end());
  return bytes;
}
