// The data sheet's commands on a headless screen: a graphics pass, the message
// table, the data context of the two-variable menu, and a way to type keys
// into a command that waits for them.
#pragma once

#include <string>

#include "platform/backend.h"
#include "platform/program_end.h"
#include "sheet_fixture.h"
#include "ui/globalkeys.h"
#include "ui/graphics_start.h"
#include "ui/ui_fixture.h"

class SheetScreenTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    shelltest::InstallHeadless();
    shelltest::StartPass();
    FillMessageTable();
    ResetDataContext();
    EstablishDataContext();
    Sheet.DataMode = 2;
  }
  void TearDown() override {
    platform::ClearKeyQueue();
    LeaveGraphics();
  }
  // Types the keys into the command; true when it returned, false when it
  // was still waiting after the last key.
  static bool Run(void (*command)(), const std::string& keys) {
    shelltest::PushText(keys);
    try {
      command();
      return true;
    } catch (const platform::ProgramEnd&) {
      return false;
    }
  }
};
