// The Throwing Darts and Pitching Pennies windows: radius and side entries,
// and the run commands with the pictures they draw.
#include "formula/read_number.h"
#include "help/textlist.h"
#include "platform/graphics.h"
#include "simulation/darts_pennies.h"
#include "simulation/simulation_window.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

constexpr uint8_t kPositiveValue = 11, kInconsistentData = 36;
// As a lower limit this turns away zero and negative radii as well as vanishingly small ones.
constexpr long double kSmallestRadius = 1e-17L;
constexpr int kSummaryColumns = 20;

bool IsDarts() {
  return SimulationRun.Kind == SimulationKind::Darts;
}

void DrawGeometricParameters() {
  MoveToCell(1, 3);
  WriteHot("@Radius:");
  WriteHot("  @Side:");
}

// Writes both fields when the window has been drawn afresh, otherwise only the one whose key was
// just used. The settings keep half the side, hence the doubling.
void WriteGeometricFields(bool drawn, uint8_t lastKey) {
  if (drawn || lastKey == 'R') WriteRealField(9, 19, 3, 11, 9, SimulationSettings.Radius);
  if (drawn || lastKey == 'S') WriteRealField(9, 19, 4, 11, 9, 2 * SimulationSettings.HalfSide);
}

// Every check comes before the first assignment, so a refused entry leaves the radius, the picture
// and the tally as they were. An accepted one clears the tally, because the earlier results belong
// to another radius.
void ReadRadius() {
  OpenEntryField(9, 3, 19, 3);
  long double r = 0;
  ReadNumber(r);
  if (MessageNumber != 0) return;
  // A radius equal to the half side is accepted. With side 2, a radius of 1 passes and 1.5 gives
  // message 36.
  if (r < kSmallestRadius)
    MessageNumber = kPositiveValue;
  else if (r > SimulationSettings.HalfSide)
    MessageNumber = kInconsistentData;  // the circle or penny would not fit
  if (MessageNumber != 0) return;
  SimulationSettings.Radius = r;
  DrawGeometricPicture();
  ResetTally();
}

void ReadSide() {
  OpenEntryField(9, 4, 19, 4);
  long double side = 0;
  ReadNumber(side);
  if (MessageNumber != 0) return;
  // Written as a negated comparison so that a value that is not a number is refused too. With
  // radius 0.5, a side of 1 passes and 0.8 fails, since 0.4 < 0.5.
  if (!(side / 2 >= SimulationSettings.Radius)) MessageNumber = kInconsistentData;
  if (MessageNumber != 0) return;
  SimulationSettings.HalfSide = side / 2;
  DrawGeometricPicture();
  ResetTally();
}

void OneTrialShown() {
  // A wait starts on a fresh picture so that only its own throws are seen. With the wait mode off,
  // single throws gather on the picture already there.
  if (SimulationRun.Wait != WaitMode::Off || !SimulationRun.PictureDrawn)
    DrawGeometricPicture();
  else
    SelectWindow(PlotWindow);
  // Pennies are drawn for this one trial only, so the switch goes off again below. For darts it is
  // already on from the opening of the window.
  if (!IsDarts()) SimulationRun.OneTrialDisplay = true;
  int64_t recorded = 0;
  // The trial's return value is carried out through the captured variable, for the summary line
  // below.
  RunOneTrial([&recorded] { recorded = GeometricTrial(); });
  BeginSummaryLine(kSummaryColumns);
  gfx::SetColour(TextColour);
  gfx::OutText(GeometricSummary(recorded));
  if (!IsDarts()) SimulationRun.OneTrialDisplay = false;
}

// Before many darts: with the wait mode on they are not drawn, otherwise they
// go onto the target.
void PrepareRuns() {
  if (!IsDarts()) return;
  if (SimulationRun.Wait != WaitMode::Off) {
    SimulationRun.OneTrialDisplay = false;
  } else {
    // Redrawing wipes the plot window, so it is done only when the picture is gone; darts thrown
    // earlier stay visible.
    if (!SimulationRun.PictureDrawn) DrawGeometricPicture();
    SelectWindow(PlotWindow);
  }
}

void FinishRuns() {
  // Undoes the switching off in PrepareRuns; when the wait mode was off the switch was on already.
  if (IsDarts()) SimulationRun.OneTrialDisplay = true;
}

void RunTrialsTyped() {
  if (IsDarts()) {
    RunTrialsCommand(RunGeometricTrials, PrepareRuns, FinishRuns);
    return;
  }
  auto coverGrid = [] {
    DrawBanner("SIMULATION");
    // The grid no longer counts as drawn while the trials run; DrawGeometricPicture, passed as the
    // finishing step, draws it and sets the flag again.
    SimulationRun.PictureDrawn = false;
  };
  RunTrialsCommand(RunGeometricTrials, coverGrid, DrawGeometricPicture);
}

bool CarryOutGeometricKey(uint8_t key) {
  switch (key) {
    case 'R':
      ReadRadius();
      break;
    case 'S':
      ReadSide();
      break;
    case 'O':
      OneTrialShown();
      break;
    case 'M':
      ShowPauseQuitLine();
      PrepareRuns();
      RunGeometricTrials(NoTarget);
      FinishRuns();
      break;
    case 'T':
      RunTrialsTyped();
      break;
    case 'W':
      // Results of 0 or 1 and wait counts cannot share one tally, so changing the mode starts both
      // picture and tally anew.
      DrawGeometricPicture();
      ResetTally();
      SimulationRun.Wait =
          SimulationRun.Wait == WaitMode::Off ? WaitMode::UntilValue : WaitMode::Off;
      break;
    case 'F':
      if (ResultTally.Trials > 0) {
        ShowFrequencyTable();
        DrawGeometricPicture();
      }
      break;
    default:
      // Tells the caller that the key was not one of this window's own.
      return false;
  }
  return true;
}

}  // namespace

void DartsPenniesWindow(SimulationKind kind) {
  SimulationRun = SimulationRunRecord{};
  // Must be set before the picture is drawn, because IsDarts reads it to choose between target and
  // grid.
  SimulationRun.Kind = kind;
  const bool darts = kind == SimulationKind::Darts;
  SearchText = darts ? "THROWING DARTS" : "PITCHING PENNIES";
  DrawGeometricPicture();
  ResetTally();
  SimulationRun.OneTrialDisplay = darts;  // darts are drawn by default, pennies only for O

  const SimulationWindowKind window{darts ? "Throwing Darts" : "Pitching Pennies",
                                    darts ? "hits:" : "wins:",
                                    false,
                                    "STROMWF",
                                    {},
                                    DrawGeometricParameters,
                                    WriteGeometricFields,
                                    CarryOutGeometricKey};
  RunSimulationWindow(window);
  SimulationRun.Kind = SimulationKind::None;
}
