// The data grid on a headless VGA screen (PlotWindow 2: 56 columns by 29
// lines; the left column 19 by 29): a fresh graphics pass, the formula
// language and the data context started, an empty two-variable sheet of 24
// rows by 2 columns. Keys are pushed before the command that reads them; the
// screen is read back from the framebuffer's pixels. Or the keys come from a
// numbrix-play key script (StartScript), whose {snap NAME} items keep the
// decoded PlotWindow and MenuWindow of that moment.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "datasheet/display.h"
#include "datasheet/sheet.h"
#include "formula/evaluate.h"
#include "formula/formula.h"
#include "formula/numlib.h"
#include "platform/headless_backend.h"
#include "platform/keyscript.h"
#include "plot/overlay.h"
#include "ui/ui_fixture.h"

namespace gridtest {

// Keys as pushed: a byte as it stands, an extended key as minus its scan code.
constexpr int Home = -71, Up = -72, PgUp = -73, Left = -75, Right = -77, End = -79, Down = -80,
              PgDn = -81;
constexpr int Enter = 13, Esc = 27, Backspace = 8;

inline void Push(std::initializer_list<int> keys) {
  for (int k : keys) {
    if (k < 0)
      shelltest::PushExtended(static_cast<uint8_t>(-k));
    else
      platform::PushKeyByte(static_cast<uint8_t>(k));
  }
}

class GridScreenTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    shelltest::ShellTest::SetUp();
    InitNumericLibrary();
    InitFormulaLanguage();
    Sheet = DataSheet{};
    ResetDataContext();
    EnterDataCycle();
    PlotWindow = 2;
    UseSheet(2, 24, 2);
    MessageNumber = 0;
  }

  // An empty sheet of the mode's size and default labels.
  static void UseSheet(int mode, int rows, int columns) {
    Sheet.DataMode = mode;
    Sheet.RowCount = rows;
    Sheet.ColumnCount = columns;
    ClearSheet();
  }

  // Row r (from 1) of the PlotWindow or the MenuWindow as decoded from the screen.
  static std::string PlotRow(int r) { return shelltest::WindowText(2).at(r - 1); }
  static std::string MenuRow(int r) { return shelltest::WindowText(3).at(r - 1); }
  static std::string MessageLine() { return MenuRow(ScreenWindow[3].rows); }
  // Trailing blanks removed.
  static std::string Trim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // All rows of the PlotWindow, trimmed, to search in.
  static std::vector<std::string> PlotRows() {
    std::vector<std::string> rows = shelltest::WindowText(2);
    for (std::string& r : rows) r = Trim(r);
    return rows;
  }
  static bool KeysLeft() { return !platform::KeyQueueEmpty(); }

  // A fresh graphics pass whose keys are the script's; the sheet is kept.
  void StartScript(const std::string& script) {
    LeaveGraphics();
    keyscript::ParseResult parsed = keyscript::Parse(script);
    ASSERT_EQ(parsed.error, "");
    platform::SetBackend(
        std::make_unique<platform::HeadlessBackend>(parsed.items, [this](const std::string& name) {
          plotSnaps[name] = shelltest::WindowText(2);
          menuSnaps[name] = shelltest::WindowText(3);
        }));
    shelltest::StartPass();
    PlotWindow = 2;
  }
  // Row r of a snapshot's PlotWindow or MenuWindow, trailing blanks removed.
  std::string SnapPlot(const std::string& name, int r) {
    return Trim(plotSnaps.at(name).at(r - 1));
  }
  std::string SnapMenu(const std::string& name, int r) {
    return Trim(menuSnaps.at(name).at(r - 1));
  }

  std::map<std::string, std::vector<std::string>> plotSnaps, menuSnaps;
};

}  // namespace gridtest
