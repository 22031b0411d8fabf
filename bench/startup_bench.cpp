// Time from program start to the first main menu on the screen, headless: the
// program initialises, enters graphics, lays out the screen, reads the
// settings file, builds its pictures and draws the main menu; the run ends
// where the menu first waits for a key.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/headless_backend.h"
#include "platform/memory.h"
#include "platform/program_end.h"
#include "platform/random.h"
#include "shell/startup.h"
#include "ui/messages.h"
#include "ui/settings.h"

namespace fs = std::filesystem;

namespace {

// Runs in an empty scratch directory, so that no settings file lying around
// changes what is measured.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(const std::string& name)
      : old_(fs::current_path()), dir_(fs::temp_directory_path() / name) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  ~ScratchDirectory() {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }

 private:
  fs::path old_, dir_;
};

// True when the run reached the main menu's first wait for a key: graphics
// mode is still open and the greeting has been shown (which clears it).
bool StartToFirstMainMenu() {
  platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
  mem::SetBudget(mem::DefaultBudget);
  try {
    RunNumbrix();
  } catch (const platform::ProgramEnd&) {
    return gfx::GraphicsOpen() && MessageNumber == 0;
  }
  return false;
}

void BM_StartToMainMenu(benchmark::State& state) {
  ScratchDirectory scratch("numbrix-bench-start");
  rnd::ForceSeed(1);
  for (auto _ : state)
    if (!StartToFirstMainMenu()) state.SkipWithError("the main menu was not reached");
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond);

void BM_StartToMainMenuWithSettingsFile(benchmark::State& state) {
  ScratchDirectory scratch("numbrix-bench-start-ini");
  rnd::ForceSeed(1);
  StartToFirstMainMenu();
  WriteSettings();  // the settings of a normal start, read at every start below
  for (auto _ : state)
    if (!StartToFirstMainMenu()) state.SkipWithError("the main menu was not reached");
}
BENCHMARK(BM_StartToMainMenuWithSettingsFile)->Unit(benchmark::kMillisecond);

}  // namespace
