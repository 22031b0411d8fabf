// In-process runs of one part of the program on a headless display: the keys
// come from a numbrix-play key script, and each {snap NAME} of the script
// stores the decoded text of ScreenWindows 2 and 3 at that moment.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/keyscript.h"
#include "ui/ui_fixture.h"

namespace testtree {

class ScriptedScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mem::SetBudget(mem::DefaultBudget);
    rnd::Seed(1);
  }
  void TearDown() override {
    platform::ClearKeyQueue();
    LeaveGraphics();
  }

  // A fresh graphics pass whose keys are the script's.
  void Start(const std::string& script) {
    LeaveGraphics();  // a test may run several scripts one after the other
    keyscript::ParseResult parsed = keyscript::Parse(script);
    ASSERT_EQ(parsed.error, "");
    platform::SetBackend(
        std::make_unique<platform::HeadlessBackend>(parsed.items, [this](const std::string& name) {
          plotArea[name] = shelltest::WindowText(2);
          menuColumn[name] = shelltest::WindowText(3);
        }));
    shelltest::StartPass();
  }

  // Cells c .. c + length - 1 (from 1; length -1 = to the end) of row r of
  // window 2 in a snapshot. Rows are UTF-8, so cells are counted by character.
  std::string Row(const std::string& snap, int r, int c = 1, int length = -1) {
    const std::vector<std::string>& rows = plotArea.at(snap);
    if (r < 1 || r > static_cast<int>(rows.size())) return "";
    std::vector<std::string> cells = SplitCells(rows[r - 1]);
    std::string text;
    for (int i = c; i <= static_cast<int>(cells.size()) && (length < 0 || i < c + length); ++i)
      text += cells[i - 1];
    return text;
  }

  static std::vector<std::string> SplitCells(const std::string& row) {
    std::vector<std::string> cells;
    for (size_t i = 0; i < row.size();) {
      size_t n = 1;
      unsigned char lead = static_cast<unsigned char>(row[i]);
      if (lead >= 0xF0)
        n = 4;
      else if (lead >= 0xE0)
        n = 3;
      else if (lead >= 0xC0)
        n = 2;
      cells.push_back(row.substr(i, n));
      i += n;
    }
    return cells;
  }

  std::map<std::string, std::vector<std::string>> plotArea, menuColumn;
};

}  // namespace testtree
