// Speed of the one-variable summary: ComputeStatistics on the largest sample
// (200 x 20 = 4000 values: the sort, the ranks and three passes of moments),
// and a 200 x 20 value file loaded, summarised and shown in the "Statistics"
// box on a headless VGA screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "datasheet/datafiles.h"
#include "datasheet/sheet.h"
#include "formula/formula.h"
#include "formula/numlib.h"
#include "onevar/statistics.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/headless_backend.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "ui/layout.h"
#include "ui/messages.h"

namespace fs = std::filesystem;

namespace {

// A full sheet of values with a large common offset, in random order.
void FillSheet() {
  rnd::Seed(3);
  Sheet.RowCount = MaxRows;
  Sheet.ColumnCount = MaxColumns;
  for (int i = 1; i <= MaxRows; ++i)
    for (int j = 1; j <= MaxColumns; ++j) Sheet.Value(i, j) = 1E9L + rnd::UniformReal() * 100;
}

void StartDataContext() {
  mem::SetBudget(mem::DefaultBudget);
  InitNumericLibrary();
  InitFormulaLanguage();
  FillMessageTable();
  Sheet = DataSheet{};
  ResetDataContext();
  Sheet.DataMode = 1;
}

void BM_ComputeStatistics4000(benchmark::State& state) {
  StartDataContext();
  FillSheet();
  for (auto _ : state) {
    ComputeStatistics();
    benchmark::DoNotOptimize(SummaryStatistics.StdDev);
  }
  state.SetItemsProcessed(state.iterations() * MaxSortItems);
}
BENCHMARK(BM_ComputeStatistics4000);

// "O" then "S" without the file chooser: the file read into the sheet, the
// summary computed, the box drawn.
void BM_LoadAndShowStatistics200x20(benchmark::State& state) {
  platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
  std::string error;
  if (gfx::OpenGraphics(0, 0, error) != gfx::kGraphicsOk) throw std::runtime_error(error);
  DeriveDisplayMetrics();
  ComputeLayout();
  StartDataContext();
  FillSheet();
  const fs::path dir = fs::temp_directory_path() / "numbrix-bench-onevar";
  fs::create_directories(dir);
  const std::string base = (dir / "SAMPLE").string();
  {
    const std::vector<uint8_t> bytes = EncodeValueFile(Sheet);
    std::ofstream out(base + ".FMA", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  for (auto _ : state) {
    if (!LoadDataSet(base, "SAMPLE")) throw std::runtime_error("the file did not load");
    ComputeStatistics();
    ShowStatisticsBox();
    benchmark::DoNotOptimize(gfx::FrameBuffer()[0]);
  }
  fs::remove_all(dir);
  gfx::CloseGraphics();
}
BENCHMARK(BM_LoadAndShowStatistics200x20);

}  // namespace
