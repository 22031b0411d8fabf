// Speed of graph printing: a whole 640x480 screen of varied colours encoded
// at the highest resolution of each protocol (Epson 180x180 bit image,
// LaserJet 300x300 raster, and the PaintJet 180x180 with three planes), the
// same job sent through the printer channel's 128-byte blocks to a port, and
// the viewer rendering each job as a page. The baselines in the same binary:
// copying as many bytes as the job holds (the floor for producing them) and
// reading every dot's ink once, and filling a page of the same size (the
// floor for rendering one).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/printer_port.h"
#include "printing/bit_image.h"
#include "printing/inks.h"
#include "printing/print_view.h"
#include "printing/printer_device.h"
#include "printing/raster.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

// Every colour 0..15 in stripes and blocks, through the default inks.
InkPicture Screen(int planes) {
  std::vector<uint8_t> colours(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) colours[y * kWidth + x] = (x / 3 + (y / 5) * 3) % 16;
  return MakeInkPicture(kWidth, kHeight, colours, planes, DefaultInkAssociation(planes));
}

const InkPicture& OnePlane() {
  static const InkPicture picture = Screen(1);
  return picture;
}
const InkPicture& ThreePlanes() {
  static const InkPicture picture = Screen(3);
  return picture;
}

struct Case {
  const char* name;
  int type;
  const InkPicture& (*picture)();
};
const Case kCases[] = {
    {"Epson180", 13, OnePlane}, {"LaserJet300", 6, OnePlane}, {"PaintJet180x3", 12, ThreePlanes}};

PrintJob JobFor(const Case& c) {
  return IsPagePrinter(c.type) ? RasterJob(c.picture(), c.type) : BitImageJob(c.picture(), c.type);
}

void BM_EncodeJob(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  state.SetLabel(c.name);
  size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<uint8_t> job = WholeJob(JobFor(c));
    bytes = job.size();
    benchmark::DoNotOptimize(job.data());
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_EncodeJob)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The floor: as many bytes as the job has, copied.
void BM_CopyJobBytes(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  state.SetLabel(c.name);
  const std::vector<uint8_t> job = WholeJob(JobFor(c));
  std::vector<uint8_t> copy(job.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), job.data(), job.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * job.size());
}
BENCHMARK(BM_CopyJobBytes)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The other floor: reading every dot's ink once (what any encoder must do).
void BM_ReadEveryInk(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  state.SetLabel(c.name);
  const std::vector<uint8_t>& inks = c.picture().inks;
  for (auto _ : state) {
    unsigned sum = 0;
    for (uint8_t ink : inks) sum += ink;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * inks.size());
}
BENCHMARK(BM_ReadEveryInk)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The job through the channel (128-byte blocks, status after every byte) to a
// port that records what it gets.
void BM_SendJobToPort(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  state.SetLabel(c.name);
  auto sink = std::make_unique<printer::TestSink>();
  printer::TestSink* port = sink.get();
  printer::InstallSink(1, std::move(sink));
  InitPrinterDevice();
  for (auto _ : state) {
    port->bytes.clear();
    const PrintJob job = JobFor(c);
    std::vector<uint8_t> piece;
    for (uint8_t b : job.opening) PrinterWriteByte(b);
    for (int i = 0; i < job.pieces; ++i) {
      piece.clear();
      job.piece(i, piece);
      for (uint8_t b : piece) PrinterWriteByte(b);
    }
    for (uint8_t b : job.closing) PrinterWriteByte(b);
    benchmark::DoNotOptimize(PrinterIoResult());
  }
  state.SetBytesProcessed(state.iterations() * port->bytes.size());
  printer::InstallSink(1, nullptr);
}
BENCHMARK(BM_SendJobToPort)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_ViewerRenderPage(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  state.SetLabel(c.name);
  const std::vector<uint8_t> job = WholeJob(JobFor(c));
  for (auto _ : state) {
    std::vector<printview::Page> pages;
    std::string error;
    if (!printview::RenderPrinterStream(job.data(), job.size(), pages, error))
      state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(pages.data());
  }
  state.SetBytesProcessed(state.iterations() * job.size());
}
BENCHMARK(BM_ViewerRenderPage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The case's whole job as the viewer renders it: its first page.
printview::Page FirstPage(const Case& c) {
  const std::vector<uint8_t> job = WholeJob(JobFor(c));
  std::vector<printview::Page> pages;
  std::string error;
  printview::RenderPrinterStream(job.data(), job.size(), pages, error);
  return pages.at(0);
}

// The floor for rendering: filling a page of that size once.
void BM_FillPage(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  state.SetLabel(c.name);
  std::vector<uint8_t> page(FirstPage(c).pixels.size());
  for (auto _ : state) {
    std::memset(page.data(), printview::Paper, page.size());
    benchmark::DoNotOptimize(page.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillPage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ViewerPagePng(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  state.SetLabel(c.name);
  const printview::Page page = FirstPage(c);
  std::string error;
  for (auto _ : state) {
    std::vector<uint8_t> png;
    if (!printview::EncodePagePng(page, png, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(png.data());
  }
}
BENCHMARK(BM_ViewerPagePng)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
