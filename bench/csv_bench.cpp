// Reading tables of text: a 10 MB CSV file (the reader keeps 200 rows and
// counts the rest) against the floor of any reader, one pass that only
// counts the line ends (memchr); and the full sheet written and read back.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "datasheet/csv_table.h"
#include "platform/random.h"

namespace {

std::string TenMegabytes() {
  std::string text = "alpha,beta,gamma\n";
  while (text.size() < (10u << 20)) text += "1.25,-2.5e-3,\"3\"\n";
  return text;
}

void BM_CsvReadTenMegabytes(benchmark::State& state) {
  const std::string text = TenMegabytes();
  for (auto _ : state) {
    const CsvTable table = ParseCsvTable(text, MaxRows, MaxColumns);
    benchmark::DoNotOptimize(table.TotalRows);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}
BENCHMARK(BM_CsvReadTenMegabytes)->Unit(benchmark::kMillisecond);

// The baseline: finding every line end, which any reader must do.
void BM_CountLineEndsTenMegabytes(benchmark::State& state) {
  const std::string text = TenMegabytes();
  for (auto _ : state) {
    size_t lines = 0;
    for (const char* p = text.data();
         (p = static_cast<const char*>(std::memchr(p, '\n', text.data() + text.size() - p))) !=
         nullptr;
         ++p)
      ++lines;
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
}
BENCHMARK(BM_CountLineEndsTenMegabytes)->Unit(benchmark::kMillisecond);

void BM_CsvFullSheetRoundTrip(benchmark::State& state) {
  rnd::Seed(7);
  DataSheet sheet;
  sheet.RowCount = MaxRows, sheet.ColumnCount = MaxColumns;
  for (int i = 1; i <= MaxRows; ++i)
    for (int j = 1; j <= MaxColumns; ++j) sheet.Value(i, j) = rnd::UniformReal() * 1000 - 500;
  for (auto _ : state) {
    const std::string text = EncodeCsvTable(sheet, ',', "\r\n");
    const CsvTable table = ParseCsvTable(text, MaxRows, MaxColumns);
    benchmark::DoNotOptimize(table.Rows.back().back().Value);
  }
}
BENCHMARK(BM_CsvFullSheetRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
