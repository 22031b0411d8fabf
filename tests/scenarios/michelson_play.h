// Scenario runs on Michelson's speed-of-light measurements (data/MICHELSN:
// experiment, run, speed in km/s minus 299000; 100 rows), copied from the
// source tree into the run's directory.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/play.h"

inline std::string ExampleDataFile(const std::string& name) {
  std::ifstream in(std::string(NUMBRIX_SOURCE_DIR) + "/data/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The keys that load MICHELSN (the only data set of the directory) in the
// One-Variable Menu and show it with 10 characters and 6 places (Ctrl-F), so
// that the figures carry their digits.
inline const std::string MichelsonLoaded = "1O{Enter}{wait}{Ctrl-F}F10{Enter}P6{Enter}{Esc}";

// Runs MichelsonLoaded and then the keys in dir; png names the final
// screen's picture there when given.
inline play::PlayResult PlayMichelson(const std::string& keys, play::TempDir& dir,
                                      const std::string& png = "", play::PlayOptions options = {}) {
  for (const char* name : {"MICHELSN.FMA", "MICHELSN.TXT"}) {
    const std::string bytes = ExampleDataFile(name);
    EXPECT_FALSE(bytes.empty()) << name;
    dir.Write(name, bytes);
  }
  options.workDir = dir.Path();
  if (!png.empty()) options.pngPath = dir.File(png);
  return play::Play(MichelsonLoaded + keys, options);
}
