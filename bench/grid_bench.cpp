// The data grid's redraws: the whole display of a full 200 x 20 sheet (after
// "Data", "Format" or a load), and one page of scrolling, which redraws every
// shown cell and is done for each PgDn the user presses.
#include <benchmark/benchmark.h>

#include <string>

#include "datasheet/display.h"
#include "datasheet/sheet.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

namespace {

void OpenVgaWithFullSheet() {
  std::string error;
  gfx::OpenGraphics(9, 2, error);
  DeriveDisplayMetrics();
  ComputeLayout();
  PlotWindow = 2;
  rnd::Seed(7);
  Sheet.DataMode = 2;
  Sheet.RowCount = MaxRows;
  Sheet.ColumnCount = MaxColumns;
  for (int i = 1; i <= MaxRows; ++i)
    for (int j = 1; j <= MaxColumns; ++j) Sheet.Value(i, j) = rnd::UniformReal() * 1000 - 500;
}

void BM_ShowDataSheetFull(benchmark::State& state) {
  OpenVgaWithFullSheet();
  for (auto _ : state) {
    ShowDataSheet();
    benchmark::DoNotOptimize(gfx::FrameBuffer()[0]);
  }
  gfx::CloseGraphics();
}
BENCHMARK(BM_ShowDataSheetFull);

void BM_ScrollGridOnePage(benchmark::State& state) {
  OpenVgaWithFullSheet();
  ShowDataSheet();
  for (auto _ : state) {
    Grid.FirstShownRow = 1;
    ScrollGrid(KeyPgDn);  // to row 27: every shown cell drawn again
    benchmark::DoNotOptimize(gfx::FrameBuffer()[0]);
  }
  gfx::CloseGraphics();
}
BENCHMARK(BM_ScrollGridOnePage);

}  // namespace
