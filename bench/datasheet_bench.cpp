// The data sheet's heavy steps: the shared heap sort of the largest
// one-variable sample, a row sort of the full sheet, and a full 200 x 20 set
// encoded, saved to disk and loaded back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "datasheet/datafiles.h"
#include "datasheet/sheet.h"
#include "datasheet/sort_transform.h"
#include "platform/random.h"

namespace {

void FillSheet() {
  Sheet.RowCount = MaxRows;
  Sheet.ColumnCount = MaxColumns;
  for (int i = 1; i <= MaxRows; ++i)
    for (int j = 1; j <= MaxColumns; ++j) Sheet.Value(i, j) = rnd::UniformReal() * 1000 - 500;
}

void BM_SortByKeysWholeSample(benchmark::State& state) {
  rnd::Seed(7);
  std::array<long double, MaxSortItems + 1> keys{};
  for (int p = 1; p <= MaxSortItems; ++p) keys[p] = rnd::UniformReal();
  for (auto _ : state) {
    SortKeys = keys;
    SortByKeys(MaxSortItems);
    benchmark::DoNotOptimize(SortIndex[1]);
  }
}
BENCHMARK(BM_SortByKeysWholeSample);

void BM_SortRowsOfFullSheet(benchmark::State& state) {
  rnd::Seed(7);
  FillSheet();
  const SheetCells cells = Sheet.Cells;
  for (auto _ : state) {
    Sheet.Cells = cells;
    SortRowsByColumn(1);
    benchmark::DoNotOptimize(Sheet.Cells[0][0]);
  }
}
BENCHMARK(BM_SortRowsOfFullSheet);

void BM_SaveAndLoadFullSet(benchmark::State& state) {
  rnd::Seed(7);
  FillSheet();
  const std::string base = (std::filesystem::temp_directory_path() / "numbrix_bench_set").string();
  for (auto _ : state) {
    SaveDataSet(base);
    LoadDataSet(base, "BENCH");
  }
  for (const char* ext : {".FMA", ".TXT", ".TEX"}) std::filesystem::remove(base + ext);
}
BENCHMARK(BM_SaveAndLoadFullSet);

}  // namespace
