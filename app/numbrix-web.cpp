// numbrix-web: the program in a web page (built with emscripten, run under
// Asyncify). The page passes "--seed N" when it was opened with ?seed=N, so a
// session can be repeated exactly, as numbrix-play --seed does.
//
// The user's folder is /numbrix in the browser's storage; the guide and the
// example data sets come with the page in /bundle. A print job becomes PNG
// pages that the page shows, offers for download and prints.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "datasheet/sheet.h"
#include "platform/backend.h"
#include "platform/printer_port.h"
#include "platform/program_end.h"
#include "platform/random.h"
#include "platform/web_backend.h"
#include "platform/web_host.h"
#include "printing/print_view.h"
#include "shell/startup.h"
#include "ui/screen_reading.h"

namespace {

constexpr const char* kUserFolder = "/numbrix";
constexpr const char* kBundle = "/bundle";
constexpr const char* kExamples = "/bundle/data";

// A printer port whose jobs are rendered as pages for the page to show: the
// bytes of a job are kept until its end, then read by the print viewer.
class PagePrinter : public printer::PortSink {
 public:
  uint8_t Status() override { return printer::NotBusy | printer::Selected; }
  bool SendByte(uint8_t byte) override {
    job_.push_back(byte);
    return true;
  }
  printer::JobEnd EndJob(printer::StopCheck) override {
    std::vector<std::vector<uint8_t>> pngs;
    std::string error;
    printview::PrintStream stream;
    const bool read = printview::ReadPrinterStream(job_.data(), job_.size(), stream, error);
    job_.clear();
    for (size_t i = 0; read && i < stream.sheets.size(); ++i) {
      std::vector<uint8_t> png;
      if (!printview::EncodePagePng(printview::RenderPage(stream, i), png, error)) break;
      pngs.push_back(std::move(png));
    }
    platform::web::ShowPrintedPages(pngs, error);
    return error.empty() ? printer::JobEnd::Delivered : printer::JobEnd::Failed;
  }

 private:
  std::vector<uint8_t> job_;
};

bool UnsavedWork() {
  return Sheet.WorkTouched;
}

void ApplyOptions(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) != "--seed") continue;
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(argv[i + 1], &end, 10);
    if (*argv[i + 1] != 0 && *end == 0) rnd::ForceSeed(seed);
  }
}

}  // namespace

// For the page's tests and tools: the screen as numbrix-play's text file
// describes it, read from the framebuffer's pixels.
extern "C" EMSCRIPTEN_KEEPALIVE const char* numbrix_screen_text() {
  static std::string text;
  text = DescribeScreen(static_cast<platform::WebBackend&>(platform::CurrentBackend()).Console());
  return text.c_str();
}

int main(int argc, char** argv) {
  ApplyOptions(argc, argv);
  std::string storageError;
  if (!platform::web::OpenUserFolder(kUserFolder, kExamples, storageError))
    std::fprintf(stderr, "numbrix: files are kept for this visit only: %s\n", storageError.c_str());
  platform::web::UseGuideFrom(kBundle);
  for (int port = 1; port <= 2; ++port) printer::InstallSink(port, std::make_unique<PagePrinter>());

  auto backend = std::make_unique<platform::WebBackend>();
  backend->SetUnsavedWorkProbe(&UnsavedWork);
  platform::SetBackend(std::move(backend));
  int exitCode = 0;
  try {
    RunNumbrix();
  } catch (const platform::ProgramEnd& end) {
    exitCode = end.exitCode;
  }
  platform::web::ProgramEnded(exitCode);
  return exitCode;
}
