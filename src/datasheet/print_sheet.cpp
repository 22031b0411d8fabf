// Ctrl-P without a graph: the data sheet printed in the grid's layout, 80
// characters wide, every row in use.
#include <cstdint>
#include <string>

#include "datasheet/display.h"
#include "printing/printer_device.h"
#include "ui/messages.h"
#include "ui/settings.h"

namespace {

constexpr uint8_t EscByte = 27;

}  // namespace

void PrintDataSheet() {
  for (const std::string& line : PrintedSheetLines(Sheet)) PrinterWriteLine(line);
  // A page printer's reset ejects the page.
  if (IsPagePrinter(PrinterType)) {
    PrinterWriteByte(EscByte);
    PrinterWriteByte('E');
  }
  if (const int result = PrinterIoResult(); result != 0)
    MessageNumber = PrinterResultMessage(result);
  // The paper has its own layout: the grid on the screen, scrolled or not,
  // stays as it is and still matches what the editor and the scroll keys use.
}
