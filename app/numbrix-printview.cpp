// numbrix-printview: renders a printer stream as the program writes it (the
// LPT1.PRN file, or a pipe) as PNG pages, one file per page.
//
//   numbrix-printview [-o PREFIX] [STREAM]
//
// STREAM is a file, or "-" for standard input; without it standard input is
// read when it is not a terminal, else LPT1.PRN. The pages are written as
// PREFIX-001.png, PREFIX-002.png, ... (PREFIX: the stream's name without its
// extension, or "page" for standard input). Exit status 0 when every page was
// written, 1 when the stream cannot be read or a page cannot be written (no
// page is then written at all, or, for a write failure, none half), 2 for a
// wrong command line.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "printing/print_view.h"

namespace {

constexpr const char* kName = "numbrix-printview";

int Usage() {
  std::fprintf(stderr, "usage: %s [-o PREFIX] [STREAM | -]\n", kName);
  return 2;
}

// The whole stream, from a file, a pipe or a device.
bool ReadStream(const std::string& name, std::vector<uint8_t>& bytes, std::string& error) {
  const bool standardInput = name == "-";
  std::FILE* file = standardInput ? stdin : std::fopen(name.c_str(), "rb");
  if (file == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  uint8_t buffer[1 << 16];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + got);
  const bool failed = std::ferror(file) != 0;
  if (failed) error = errno != 0 ? std::strerror(errno) : "read error";
  if (!standardInput) std::fclose(file);
  return !failed;
}

// "dir/LPT1.PRN" -> "dir/LPT1".
std::string WithoutExtension(const std::string& name) {
  const size_t slash = name.find_last_of('/');
  const size_t dot = name.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) ||
      dot == (slash == std::string::npos ? 0 : slash + 1))
    return name;
  return name.substr(0, dot);
}

}  // namespace

int main(int argc, char** argv) {
  files::LetWritesPastTheSizeLimitFail();  // a page too large for the limit is a write error
  std::string prefix, stream;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o") {
      if (++i == argc) return Usage();
      prefix = argv[i];
    } else if (arg == "-h" || arg == "--help") {
      Usage();
      return 0;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Usage();
    } else if (stream.empty()) {
      stream = arg;
    } else {
      return Usage();
    }
  }
  if (stream.empty()) stream = isatty(STDIN_FILENO) ? "LPT1.PRN" : "-";
  const std::string shownName = stream == "-" ? "standard input" : stream;
  if (prefix.empty()) prefix = stream == "-" ? "page" : WithoutExtension(stream);

  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadStream(stream, bytes, error)) {
    std::fprintf(stderr, "%s: cannot read %s: %s\n", kName, shownName.c_str(), error.c_str());
    return 1;
  }
  printview::PrintStream pages;
  if (!printview::ReadPrinterStream(bytes.data(), bytes.size(), pages, error)) {
    std::fprintf(stderr, "%s: %s is not a stream this viewer can read: %s\n", kName,
                 shownName.c_str(), error.c_str());
    return 1;
  }
  if (pages.sheets.empty()) {
    std::fprintf(stderr, "%s: %s holds nothing printed\n", kName, shownName.c_str());
    return 0;
  }
  std::vector<std::string> written;
  const bool ok = printview::WritePages(pages, prefix, written, error);
  for (const std::string& name : written) std::printf("%s\n", name.c_str());
  if (!ok) {
    std::fprintf(stderr, "%s: %s\n", kName, error.c_str());
    return 1;
  }
  return 0;
}
