// The print viewer's reader on arbitrary bytes. A stream it refuses names the
// byte where it stopped and leaves no page; a stream it reads gives pages the
// renderer holds, each rendered whole.
#include <cstdio>
#include <string>

#include "fuzz_targets.h"
#include "printing/print_view.h"
#include "printing/print_view_marks.h"

namespace fuzz {

int PrintStreamEntry(const uint8_t* data, size_t size) {
  printview::PrintStream stream;
  std::string error;
  if (!printview::ReadPrinterStream(data, size, stream, error)) {
    size_t at = 0;
    Check(std::sscanf(error.c_str(), "at byte %zu: ", &at) == 1 && at < size,
          "a refusal that does not name a byte of the stream");
    Check(stream.sheets.empty(), "a refused stream left pages");
    return 0;
  }
  for (size_t i = 0; i < stream.sheets.size(); ++i) {
    Check(!stream.sheets[i].Empty(), "a page without a mark");
    const printview::Page page = printview::RenderPage(stream, i);
    Check(page.width >= 1 && page.height >= 1 && page.width <= printview::LargestPageSide &&
              page.height <= printview::LargestPageSide &&
              static_cast<long>(page.width) * page.height <= printview::LargestPageArea,
          "a page larger than the renderer holds");
    Check(page.pixels.size() == static_cast<size_t>(page.width) * page.height,
          "a page not rendered whole");
  }
  return 0;
}

}  // namespace fuzz
