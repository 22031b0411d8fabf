// The printer output channel over the platform's printer ports.
#include "printing/printer_device.h"

#include <vector>

#include "platform/printer_port.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

int PrinterPort = 1;

namespace {

std::vector<uint8_t> block;  // bytes written and not yet handed to the port
int ioResult = 0;            // the first failure of the current job

constexpr uint8_t CheckPrinterMessage = 41;
constexpr uint8_t IoErrorMessage = 28;

// Esc while the port waits for a print command gives the wait up; other keys
// are dropped, as they are while printing.
bool EscPressed() {
  return PollKey() == KeyEsc;
}

// Hands the block to the port byte by byte. After each byte the port must
// still report "selected"; when it does not, or the byte was refused, the rest
// of the block is dropped and the job's result records why.
void SendBlock() {
  for (uint8_t byte : block) {
    bool accepted = printer::SendByte(PrinterPort, byte);
    uint8_t status = printer::PortStatus(PrinterPort);
    if (!accepted || (status & printer::Selected) == 0) {
      if (ioResult == 0)
        ioResult = (status & printer::OutOfPaper) ? PrinterOutOfPaper : PrinterWriteFault;
      break;
    }
  }
  block.clear();
}

}  // namespace

void InitPrinterDevice() {
  PrinterPort = 1;
  block.clear();
  ioResult = 0;
  SetMessageText(PrintingStoppedMessage, "printing stopped");
  SetMessageText(PrinterTimedOutMessage, "printer timed out");
}

bool PrinterReady() {
  uint8_t status = printer::PortStatus(PrinterPort);
  const uint8_t faults = printer::OutOfPaper | printer::IoError | printer::TimeOut;
  bool ready = (status & printer::NotBusy) && (status & printer::Selected) && !(status & faults);
  if (!ready) MessageNumber = CheckPrinterMessage;
  return ready;
}

bool IsPagePrinter(int type) {
  static const char kind[] = "FFTTTTTTTTTTFF";
  return type >= 1 && type <= 14 && kind[type - 1] == 'T';
}

void PrinterWriteByte(uint8_t byte) {
  block.push_back(byte);
  if (static_cast<int>(block.size()) == PrinterBlockSize) SendBlock();
}

void PrinterWrite(const std::string& text) {
  for (char c : text) PrinterWriteByte(static_cast<uint8_t>(c));
}

void PrinterWriteLine(const std::string& text) {
  PrinterWrite(text);
  PrinterWriteByte('\r');
  PrinterWriteByte('\n');
}

bool PrinterJobFailing() {
  return ioResult != 0;
}

int PrinterIoResult() {
  if (!block.empty()) SendBlock();
  const printer::JobEnd end = printer::EndJob(PrinterPort, EscPressed);
  if (end == printer::JobEnd::Stopped)
    ioResult = PrinterStopped;
  else if (end == printer::JobEnd::TimedOut)
    ioResult = PrinterTimedOut;
  else if (end == printer::JobEnd::Failed && ioResult == 0)
    ioResult = PrinterWriteFault;
  int result = ioResult;
  ioResult = 0;
  return result;
}

uint8_t PrinterResultMessage(int result) {
  switch (result) {
    case 0:
      return 0;
    case PrinterStopped:
      return PrintingStoppedMessage;
    case PrinterTimedOut:
      return PrinterTimedOutMessage;
    default:
      return IoErrorMessage;
  }
}
