// Speed of the file chooser's listing of a crowded directory, of loading the
// user's guide into a text list, and of printing a long list.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "help/help.h"
#include "help/textlist.h"
#include "platform/graphics.h"
#include "platform/printer_port.h"
#include "printing/printer_device.h"
#include "ui/filechooser_model.h"
#include "ui/layout.h"

namespace {

// Each benchmark prepares its directory, screen or printer device before the timed loop and cleans
// up after it. The two text list benchmarks steer the same list code through the global
// TextListTarget, so each sets it before its first list.
void BM_ReadChooserList(benchmark::State& state) {
  // A writable array, because mkdtemp replaces the X characters in place.
  char pattern[] = "/tmp/numbrix-bench-XXXXXX";
  std::filesystem::path root = mkdtemp(pattern);
  // Odd numbers get .fma and even ones .txt: an argument of 100 makes 50 of each.
  for (int i = 0; i < state.range(0); ++i)
    std::ofstream(root / ("data" + std::to_string(i) + (i % 2 ? ".fma" : ".txt"))) << "x";
  for (auto _ : state) benchmark::DoNotOptimize(ReadChooserList(root.string() + "/", "FMA"));
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_ReadChooserList)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_LoadGuide(benchmark::State& state) {
  std::string error;
  gfx::OpenGraphics(9, 2, error);
  DeriveDisplayMetrics();
  ComputeLayout();
  TextListTarget = 2;
  std::string guide = std::string(NUMBRIX_SOURCE_DIR) + "/docs/NUMBRIX.DOC";
  for (auto _ : state) {
    BeginTextList("NUMBRIX Help");
    AddDocumentLines(guide);
    benchmark::DoNotOptimize(TextListLineCount());
    // Released inside the loop, so each pass loads into a new list; the release is part of the
    // measured time.
    ReleaseTextList();
  }
  gfx::CloseGraphics();
}
BENCHMARK(BM_LoadGuide)->Unit(benchmark::kMicrosecond);

void BM_PrintList(benchmark::State& state) {
  InitPrinterDevice();
  TextListTarget = 0;
  for (auto _ : state) {
    // A new sink for each pass keeps the output of earlier passes from piling up in one.
    printer::InstallSink(1, std::make_unique<printer::TestSink>());
    BeginTextList("Table");
    for (int i = 0; i < 128; ++i) AddTextLine("a line of a printed table", true);
    EndPrintedList(true);
  }
  printer::InstallSink(1, nullptr);
  TextListTarget = 2;
}
BENCHMARK(BM_PrintList)->Unit(benchmark::kMicrosecond);

}  // namespace
