// The work of "Sort Data" and "Transform Data" on the sheet, apart from
// their boxes.
#include "datasheet/sheet.h"
#include "datasheet/sort_transform.h"
#include "formula/evaluate.h"
#include "ui/messages.h"

namespace {

constexpr uint8_t InconsistentData = 36;
const char* const TransformVariables = "XYZ";

// A bound variable's value for row i: the bound column offset rows away, 0
// beyond the rows in use.
long double BoundValue(const TransformBinding& binding, int i) {
  const int r = i + binding.Offset;
  if (r < 1 || r > Sheet.RowCount) return 0;
  return Sheet.Value(r, binding.Column);
}

}  // namespace

void SortRowsByColumn(int column) {
  static UndoCopy copy;  // large; one at a time
  if (!TakeUndoCopy(copy)) return;
  for (int i = 1; i <= Sheet.RowCount; ++i) SortKeys[i] = Sheet.Value(i, column);
  SortByKeys(Sheet.RowCount);
  for (int i = 1; i <= Sheet.RowCount; ++i) Sheet.Cells[i - 1] = copy.Cells[SortIndex[i] - 1];
  ReleaseUndoCopy(copy);
}

bool RunTransform() {
  static UndoCopy copy;
  if (!TakeUndoCopy(copy)) return false;
  TakeEvalError();  // nothing left over from an earlier evaluation
  // Rows in order, the destination written as the loop goes, so a binding to
  // the destination with a negative offset sees results of earlier rows.
  for (int i = 1; i <= Sheet.RowCount && MessageNumber == 0; ++i) {
    for (int v = 0; v < 3; ++v)
      FormulaVariables[VariableSlot(TransformVariables[v])] = BoundValue(TransformBindings[v], i);
    FormulaVariables[VariableSlot('I')] = i;
    Sheet.Store(i, Sheet.DestColumn, EvaluateFormula(TransformFormula));
    // A row that ran out of its evaluation allowance (or was stopped with Esc)
    // is not the data's fault.
    if (TakeEvalError())
      MessageNumber = EvaluationExhausted() ? MessageTooLongToCompute : InconsistentData;
  }
  if (MessageNumber != 0) RestoreUndoCells(copy);
  ReleaseUndoCopy(copy);
  return true;
}

bool CommitTransform() {
  if (!RunTransform()) return false;
  if (Sheet.ColumnCount < Sheet.DestColumn) Sheet.ColumnCount = Sheet.DestColumn;
  if (MessageNumber != 0) return false;
  Sheet.Label(Sheet.DestColumn) = "Transf";
  Sheet.WorkTouched = true;
  return true;
}
