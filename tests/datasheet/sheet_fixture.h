// A fresh data context for the data sheet's tests: the numeric library, the
// formula language and the message table started, the per-pass reset run, an
// empty two-variable sheet, no overlay texts, the default memory budget.
#pragma once

#include <gtest/gtest.h>

#include "datasheet/sheet.h"
#include "formula/evaluate.h"
#include "formula/formula.h"
#include "formula/numlib.h"
#include "platform/memory.h"
#include "plot/overlay.h"
#include "ui/messages.h"

class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mem::SetBudget(mem::DefaultBudget);
    InitNumericLibrary();
    InitFormulaLanguage();
    FillMessageTable();
    Sheet = DataSheet{};
    ResetDataContext();
    Sheet.DataMode = 2;
    Sheet.RowCount = 24;
    Sheet.ColumnCount = 2;
    ClearSheet();
    OverlayTexts.clear();
    MessageNumber = 0;
  }

  // Fills rows 1..rows of column j with the given values.
  static void SetColumn(int j, std::initializer_list<long double> values) {
    int i = 1;
    for (long double v : values) Sheet.Value(i++, j) = v;
  }
};
