// "Edit Labels": choose a column and type its label.
#include <cstdint>
#include <string>

#include "datasheet/editor.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

constexpr uint8_t NothingEntered = 12;

// In the one-variable mode the columns are one sample with one label.
void StoreLabel(int column, const std::string& text) {
  if (Sheet.DataMode == 1) {
    for (int k = 1; k <= Sheet.ColumnCount; ++k) Sheet.Label(k) = text;
  } else {
    Sheet.Label(column) = text;
  }
}

void EnterLabel(int column) {
  OpenEntryField(8, 4, 19, 4);
  std::string text = Sheet.Label(column);
  EditLine(text, false);
  // An empty entry is a deliberate empty label, not a failure.
  if (MessageNumber == NothingEntered) MessageNumber = 0;
  if (text.size() > LabelLimit) text.resize(LabelLimit);
  StoreLabel(column, text);
}

}  // namespace

void EditLabels() {
  int column = 1;
  uint8_t lastKey = 'C';
  bool changed = false;
  if (HasGraph[PlotWindow]) ShowDataSheet();
  ClearWindow(MenuWindow);
  WriteTitle("Edit Labels");
  WriteHot("     @Column");
  WriteHot("@Label:");
  while (true) {
    if (lastKey == 'C') WriteIntField(13, 14, 3, column);
    ClearCells(8, 4, 19, 4);
    WritePlainText(Sheet.Label(column));
    lastKey = ChooseKey("CL");
    if (lastKey == KeyEsc) break;
    if (lastKey == 'C') column = column % Sheet.ColumnCount + 1;
    if (lastKey == 'L') {
      changed = true;
      EnterLabel(column);
    }
  }
  // Labels are not counted as work.
  if (changed) ShowDataSheet();
}
