// Every fuzz target's seed corpus (tests/fuzz_corpus/<target>/, the inputs
// that once broke a reader among them) fed to the same entry the fuzzer
// calls, so a reader that regresses fails here without a fuzzer run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz_targets.h"

namespace fuzz {
void PrintTo(const Target& target, std::ostream* out) {
  *out << target.name;
}
}  // namespace fuzz

namespace {

namespace fs = std::filesystem;

struct Broken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Throw(const char* what) {
  throw Broken(what);
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Feeds one input; a broken promise is a test failure that names the input.
void Feed(const fuzz::Target& target, const std::vector<uint8_t>& bytes, const std::string& name) {
  try {
    target.entry(bytes.data(), bytes.size());
  } catch (const Broken& broken) {
    ADD_FAILURE() << target.name << " on " << name << ": " << broken.what();
  }
}

const fuzz::Target& TargetNamed(const std::string& name) {
  for (const fuzz::Target& t : fuzz::Targets)
    if (name == t.name) return t;
  throw std::logic_error("no fuzz target " + name);
}

class FuzzCorpus : public ::testing::TestWithParam<fuzz::Target> {
 protected:
  void SetUp() override { fuzz::SetViolationHandler(Throw); }
  void TearDown() override { fuzz::SetViolationHandler(nullptr); }
};

TEST_P(FuzzCorpus, EverySeedKeepsTheReadersPromises) {
  const fuzz::Target& target = GetParam();
  const fs::path dir = fs::path(NUMBRIX_SOURCE_DIR) / "tests" / "fuzz_corpus" / target.name;
  ASSERT_TRUE(fs::is_directory(dir)) << dir;
  std::vector<fs::path> seeds;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) seeds.push_back(entry.path());
  std::sort(seeds.begin(), seeds.end());
  ASSERT_GE(seeds.size(), 3u) << "a corpus of a few seeds at least";
  for (const fs::path& seed : seeds) Feed(target, ReadBytes(seed), seed.filename().string());
}

std::string TargetName(const ::testing::TestParamInfo<fuzz::Target>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCorpus, ::testing::ValuesIn(fuzz::Targets), TargetName);

// The viewer's stream of 165 KB that once made it abort, too large to keep
// as a file: one raster row of 65535 bytes, then 20000 empty rows.
TEST(FuzzCorpusLarge, ARasterRowTooWideIsRefusedByTheViewersReader) {
  std::string stream = "\x1b*r0A\x1b*b65535W" + std::string(65535, '\0');
  for (int i = 0; i < 20000; ++i) stream += "\x1b*b0W";
  stream += "\x1b*rB";
  fuzz::SetViolationHandler(Throw);
  Feed(TargetNamed("print_stream"), std::vector<uint8_t>(stream.begin(), stream.end()),
       "the 165 KB stream");
  fuzz::SetViolationHandler(nullptr);
}

}  // namespace
