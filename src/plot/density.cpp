// The plotting density box.
#include "plot/density.h"

#include <cstdint>

#include "formula/read_number.h"
#include "plot/plot_frame.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

constexpr uint8_t kOutOfBounds = 3;
constexpr long double kLeastPlotDensity = 1e-17L;

}  // namespace

void AcceptPlotDensity(long double typed) {
  // The negated test also catches NaN, which compares false with everything and would otherwise
  // pass both checks and be stored. A positive value below the least density, such as 1e-18, gives
  // 1 too.
  if (!(typed >= kLeastPlotDensity)) {
    PlotDensity = 1;
  } else if (typed > MostPlotDensity) {
    MessageNumber = kOutOfBounds;
  } else {
    PlotDensity = typed;
  }
}

void SetPlotDensity() {
  ClearWindow(MenuWindow);
  WriteTitle("Plotting Density");
  WriteHot("@Density =");
  WriteHot(" [1.00 is nominal]");
  for (;;) {
    WriteRealField(11, 16, 3, 6, 4, PlotDensity);
    // Shows the out-of-bounds message that a rejected entry set in the previous pass.
    ShowMessage();
    uint8_t key = ChooseKey("D");
    if (key == KeyEsc) break;
    if (key != 'D') continue;
    OpenEntryField(11, 3, 16, 3);
    long double typed = 0;
    ReadNumber(typed);
    AcceptPlotDensity(typed);
  }
  // Reached only through Esc, so several entries cost one frame update.
  UpdatePlotFrame();
}
