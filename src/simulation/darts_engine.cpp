// Darts and pennies: where they land, what counts as a hit or a win, their
// trials, and the target and grid pictures.
#include "platform/random.h"
#include "plot/plot_draw.h"
#include "plot/plot_frame.h"
#include "simulation/darts_pennies.h"
#include "simulation/simulation_window.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

namespace {

// Experiments made so far in the current trial. GeometricTrial sets it to 0 first, and it stays 0
// when the wait mode is off.
int64_t lastWaitCount = 0;

// A uniform co-ordinate in [-width * s, width * s).
long double UniformCoordinate(long double width, long double halfSide) {
  // With width 5 and half side 1, a random 0 gives -5 and 0.75 gives 2 * 5 * 0.75 - 5 = 2.5.
  return (2 * width * rnd::UniformReal() - width) * halfSide;
}

bool IsDarts() {
  return SimulationRun.Kind == SimulationKind::Darts;
}

void DrawTarget() {
  const long double s = SimulationSettings.HalfSide;
  SetPlotFrame(0, 0, 1.2L * s);
  ClearWindow(PlotWindow);
  DrawPlotCircle({0, 0}, SimulationSettings.Radius, DrawingColour);
  gfx::SetColour(TextColour);
  const WorldPoint corners[] = {{-s, -s}, {s, -s}, {s, s}, {-s, s}};
  // The remainder closes the square: for i = 3 the line runs from the last corner back to corner
  // 0.
  for (int i = 0; i < 4; ++i) DrawPlotLine(corners[i], corners[(i + 1) % 4]);
  SimulationRun.PictureDrawn = true;
}

void DrawGrid() {
  const long double s = SimulationSettings.HalfSide;
  SetPlotFrame(0, 0, 6.5L * s);
  ClearWindow(PlotWindow);
  gfx::SetColour(MessageColour);
  // The odd multiples -5, -3, ..., 5 give six lines each way, 2s apart. The middle cell is
  // therefore [-s, s], the cell that ReduceToCell moves co-ordinates into.
  for (int k = -5; k <= 5; k += 2) {
    DrawPlotLine({-5 * s, k * s}, {5 * s, k * s});
    DrawPlotLine({k * s, -5 * s}, {k * s, 5 * s});
  }
  SimulationRun.PictureDrawn = true;
}

}  // namespace

int DartResult(long double x, long double y, long double, long double radius) {
  // Comparing squares avoids a root. A dart exactly on the circle misses: at (3, 4) with radius 5,
  // 25 < 25 is false.
  return x * x + y * y < radius * radius ? 1 : 0;
}

// Shifts by whole cells until c lies about 0. With half side 1, 4.5 becomes 2.5 and then 0.5; a
// point of the board needs at most two steps. The half side must be positive, or the shifts would
// not bring c nearer.
long double ReduceToCell(long double c, long double halfSide) {
  while (c + halfSide < 0) c += 2 * halfSide;
  while (c > halfSide) c -= 2 * halfSide;
  return c;
}

int PennyResult(long double x, long double y, long double halfSide, long double radius) {
  // The farthest the centre may lie from the middle of its cell along either axis. For half side 1
  // and radius 0.25 it is 0.75, so a reduced co-ordinate of 0.5 passes and 0.8 loses.
  const long double room = halfSide - radius;
  const long double cx = ReduceToCell(x, halfSide), cy = ReduceToCell(y, halfSide);
  return cx >= -room && cx <= room && cy >= -room && cy <= room ? 1 : 0;
}

int DartExperiment() {
  const long double s = SimulationSettings.HalfSide;
  const long double x = UniformCoordinate(1, s), y = UniformCoordinate(1, s);
  if (SimulationRun.OneTrialDisplay) PlotDot({x, y});
  return DartResult(x, y, s, SimulationSettings.Radius);
}

int PennyExperiment() {
  const long double s = SimulationSettings.HalfSide, r = SimulationSettings.Radius;
  const long double x = UniformCoordinate(5, s), y = UniformCoordinate(5, s);
  if (SimulationRun.OneTrialDisplay) DrawPlotCircle({x, y}, r, TextColour);
  return PennyResult(x, y, s, r);
}

int64_t GeometricTrial() {
  // A stop left over from an earlier run would otherwise end the wait after its first experiment.
  StopRequested = false;
  lastWaitCount = 0;
  const int savedColour = DrawingColour;
  // Holds for the whole trial and is put back before returning, so every path must reach the end
  // of the method. Pennies are not affected, as their circle is given TextColour directly.
  DrawingColour = MessageColour;
  auto experiment = [] { return IsDarts() ? DartExperiment() : PennyExperiment(); };
  int64_t recorded = 0;
  if (SimulationRun.Wait == WaitMode::Off) {
    recorded = experiment();
  } else {
    int result = 0;
    do {
      // Counted before the throw, so the successful one is included: miss, miss, hit records 3.
      ++lastWaitCount;
      result = experiment();
      // Handling keys inside the loop lets the user break off a long wait; the count reached so
      // far is then what gets recorded.
      RunKeys();
    } while (result != 1 && !StopRequested);
    recorded = lastWaitCount;
  }
  RecordResult(recorded);
  DrawingColour = savedColour;
  return recorded;
}

void RunGeometricTrials(int64_t target) {
  RunTrials(target, [] { GeometricTrial(); });
}

// The same number reads differently by mode: 1 is a hit with the wait mode off but "1 dart" with
// it on. The mode must still be the one the trial ran with.
std::string GeometricSummary(int64_t recorded) {
  const bool darts = IsDarts();
  if (SimulationRun.Wait == WaitMode::Off) {
    if (darts) return recorded == 1 ? "hit" : "miss";
    return recorded == 1 ? "winner" : "loser";
  }
  const bool one = recorded < 2;
  const char* unit = darts ? (one ? " dart." : " darts.") : (one ? " penny." : " pennies.");
  return "It took " + std::to_string(recorded) + unit;
}

void DrawGeometricPicture() {
  if (IsDarts())
    DrawTarget();
  else
    DrawGrid();
}
