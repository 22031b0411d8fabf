// A run of the whole program for the table scenarios: numbrix-play in a
// temporary directory whose file "clipboard.txt" is the clipboard.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "datasheet/file_bytes.h"
#include "support/play.h"

inline std::string AsText(const testfiles::Bytes& b) {
  return std::string(b.begin(), b.end());
}

struct TableRun {
  play::TempDir dir;
  play::PlayResult result;
  play::PlayResult& Play(const std::string& keys) {
    play::PlayOptions options;
    options.workDir = dir.Path();
    options.extraArgs = {"--clipboard", dir.File("clipboard.txt")};
    result = play::Play(keys, options);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    return result;
  }
  // The message line as it stands, and without its trailing blanks.
  std::string MessageLine() const { return result.Window(3).Row(29); }
  std::string Message() const { return play::Trimmed(MessageLine()); }
  std::string Grid() const { return result.Window(2).Text(); }
};
