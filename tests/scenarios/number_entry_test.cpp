// Number entry as a user meets it: the Rows and Cols fields of the
// Two-Variable Menu read a formula, round it to an integer and check its range.
#include <gtest/gtest.h>

#include <string>

#include "support/play.h"

namespace {

struct EntryCase {
  const char* keys;     // typed after "2" opens the Two-Variable Menu
  const char* menuRow;  // row 3 of the menu afterwards
  const char* message;  // the message line ("" for none)
};

class NumberEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(NumberEntry, FieldReadsAFormula) {
  const EntryCase& c = GetParam();
  play::PlayResult r = play::Play(std::string("2") + c.keys);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText& menu = r.Window(3);
  EXPECT_EQ(menu.Row(1), " Two-Variable Menu ");
  EXPECT_EQ(menu.Row(3), c.menuRow);
  std::string line = menu.Row(menu.rows);
  EXPECT_EQ(line.substr(0, line.find_last_not_of(' ') + 1), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    TwoVariableMenu, NumberEntry,
    testing::Values(EntryCase{"R2*5{Enter}", "Rows: 10   Cols: 2 ", ""},
                    EntryCase{"RSQR(16)+1{Enter}", "Rows: 5    Cols: 2 ", ""},
                    // Halves round to even.
                    EntryCase{"R2.5{Enter}", "Rows: 2    Cols: 2 ", ""},
                    EntryCase{"R3.5{Enter}", "Rows: 4    Cols: 2 ", ""},
                    EntryCase{"C2*PI{Enter}", "Rows: 24   Cols: 6 ", ""},
                    // The unrounded value is compared with the bounds.
                    EntryCase{"R200.3{Enter}", "Rows: 24   Cols: 2 ", "out of bounds"},
                    EntryCase{"C1{Enter}", "Rows: 24   Cols: 2 ", "out of bounds"},
                    // An empty entry is 0, below the lowest row count.
                    EntryCase{"R{Enter}", "Rows: 24   Cols: 2 ", "out of bounds"},
                    // A text that does not compile counts as 0, so the range
                    // check has the last word.
                    EntryCase{"R(1{Enter}", "Rows: 24   Cols: 2 ", "out of bounds"},
                    EntryCase{"R1/0{Enter}", "Rows: 24   Cols: 2 ", "out of bounds"}));

}  // namespace
