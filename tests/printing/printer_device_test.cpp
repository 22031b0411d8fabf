// The printer output channel: readiness from the status bits, 128-byte blocks,
// a refused byte losing the rest of its block, the port switch and the page
// printer table.
#include "printing/printer_device.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/printer_port.h"
#include "ui/messages.h"

namespace {

using printer::IoError;
using printer::NotBusy;
using printer::OutOfPaper;
using printer::Selected;
using printer::TimeOut;

// Reports out of paper (and not selected) from the given byte on.
class PaperRunsOutSink : public printer::PortSink {
 public:
  // The parameter is a count, not an index: with 200, bytes 0 to 199 are taken and byte 200 is the
  // first refused.
  explicit PaperRunsOutSink(long lastPrinted) : lastPrinted_(lastPrinted) {}
  uint8_t Status() override {
    // The status turns only after a refusal. Having taken 200 of 200 bytes, sent_ is 200 and the
    // printer still reads ready; the refused byte makes it 201.
    return sent_ > lastPrinted_ ? (NotBusy | OutOfPaper) : (NotBusy | Selected);
  }
  bool SendByte(uint8_t byte) override {
    // The increment comes before the return, so refused bytes count too; Status() relies on that.
    if (sent_++ >= lastPrinted_) return false;
    bytes.push_back(byte);
    return true;
  }
  std::vector<uint8_t> bytes;

 private:
  long lastPrinted_;
  long sent_ = 0;
};

// Gives each test a recording sink on both ports. The ports own the sinks; lpt1 and lpt2 merely
// observe them, so they must not be used once a test installs another sink on that port.
class PrinterDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillMessageTable();
    InitPrinterDevice();
    MessageNumber = 0;
    lpt1 = Install(1);
    lpt2 = Install(2);
  }
  void TearDown() override {
    // Drops bytes still pending while the sinks they were meant for are in place.
    InitPrinterDevice();
    printer::InstallSink(1, nullptr);
    printer::InstallSink(2, nullptr);
  }
  static printer::TestSink* Install(int port) {
    auto sink = std::make_unique<printer::TestSink>();
    printer::TestSink* raw = sink.get();
    printer::InstallSink(port, std::move(sink));
    return raw;
  }
  static std::string Text(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
  }
  // The letters repeat every 26 bytes, which does not divide 128, so a lost or swapped block
  // changes the text: byte 0 is 'A', byte 128 is 'Y'.
  static std::string Numbered(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('A' + i % 26);
    return text;
  }
  printer::TestSink* lpt1 = nullptr;
  printer::TestSink* lpt2 = nullptr;
};

TEST(PagePrinterTable, TypesThreeToTwelveArePagePrinters) {
  for (int type = 1; type <= 14; ++type)
    EXPECT_EQ(IsPagePrinter(type), type >= 3 && type <= 12) << "type " << type;
  EXPECT_FALSE(IsPagePrinter(0));
  EXPECT_FALSE(IsPagePrinter(15));
}

TEST_F(PrinterDeviceTest, ReadyOnlyWhenNotBusySelectedAndWithoutFaults) {
  struct Case {
    uint8_t status;
    bool ready;
  } cases[] = {
      {NotBusy | Selected, true},
      {Selected, false},                         // busy
      {NotBusy, false},                          // off line
      {NotBusy | Selected | OutOfPaper, false},  // out of paper
      {NotBusy | Selected | IoError, false},
      {NotBusy | Selected | TimeOut, false},
      {0, false},
  };
  for (const Case& c : cases) {
    // Cleared for each case, or the 41 left by a failing status would spoil a later ready one.
    MessageNumber = 0;
    lpt1->status = c.status;
    EXPECT_EQ(PrinterReady(), c.ready) << "status " << int(c.status);
    EXPECT_EQ(MessageNumber, c.ready ? 0 : 41) << "status " << int(c.status);
  }
  EXPECT_EQ(MessageText(41), "check printer");
}

TEST_F(PrinterDeviceTest, ReadinessAndOutputFollowThePort) {
  lpt1->status = Selected;  // LPT1 busy, LPT2 ready
  EXPECT_FALSE(PrinterReady());
  PrinterPort = 2;
  MessageNumber = 0;
  EXPECT_TRUE(PrinterReady());
  EXPECT_EQ(MessageNumber, 0);

  PrinterWriteLine("to LPT2");
  // Nine bytes do not fill a block, so the result is asked for before the sink is inspected:
  // asking ends the job and sends the remainder.
  EXPECT_EQ(PrinterIoResult(), 0);
  EXPECT_EQ(Text(lpt2->bytes), "to LPT2\r\n");
  EXPECT_TRUE(lpt1->bytes.empty());
  EXPECT_EQ(lpt2->flushes, 1);
}

TEST_F(PrinterDeviceTest, BytesGoOutInBlocksOf128AndAtTheEndOfTheJob) {
  // One byte short of a block, so nothing may reach the port until the '!' completes it.
  PrinterWrite(Numbered(127));
  EXPECT_TRUE(lpt1->bytes.empty());
  PrinterWriteByte('!');
  EXPECT_EQ(lpt1->bytes.size(), 128u);
  PrinterWrite("tail");
  EXPECT_EQ(lpt1->bytes.size(), 128u);
  EXPECT_EQ(PrinterIoResult(), 0);
  EXPECT_EQ(Text(lpt1->bytes), Numbered(127) + "!tail");
}

TEST_F(PrinterDeviceTest, ARefusedByteDropsTheRestOfItsBlockOnly) {
  // Counted from 0 over the bytes offered to the sink. The 300 bytes form blocks of 128, 128 and
  // 44, so 5 + 172 = 177 are printed.
  lpt1->refuseAt = {5};
  std::string job = Numbered(300);
  PrinterWrite(job);
  EXPECT_EQ(PrinterIoResult(), PrinterWriteFault);
  // Block 1 printed bytes 0..4; bytes 5..127 are lost; blocks 2 and 3 printed.
  EXPECT_EQ(Text(lpt1->bytes), job.substr(0, 5) + job.substr(128));
  // The failure belongs to that job; the next one starts clean.
  PrinterWriteLine("next");
  EXPECT_EQ(PrinterIoResult(), 0);
}

TEST_F(PrinterDeviceTest, RunningOutOfPaperIsReportedAsSuch) {
  // The refusal falls inside the second block: 128 bytes, then 72 more. Unlike the refused byte
  // above, the status now shows the paper fault, which selects the result.
  auto sink = std::make_unique<PaperRunsOutSink>(200);
  PaperRunsOutSink* raw = sink.get();
  printer::InstallSink(1, std::move(sink));
  PrinterWrite(Numbered(400));
  EXPECT_EQ(PrinterIoResult(), PrinterOutOfPaper);
  EXPECT_EQ(raw->bytes.size(), 200u);
}

TEST_F(PrinterDeviceTest, StartsOnLpt1WithNothingPending) {
  PrinterPort = 2;
  // Seven bytes wait for LPT2. Initialising must discard them, neither sending them there nor
  // carrying them over to LPT1.
  PrinterWrite("pending");
  InitPrinterDevice();
  EXPECT_EQ(PrinterPort, 1);
  EXPECT_EQ(PrinterIoResult(), 0);
  EXPECT_TRUE(lpt1->bytes.empty());
  EXPECT_TRUE(lpt2->bytes.empty());
}

// A sink whose jobs end the given way.
class JobEndSink : public printer::TestSink {
 public:
  explicit JobEndSink(printer::JobEnd end) : end_(end) {}
  // The stop check is ignored and bytes are taken as in TestSink, so the given end alone decides
  // the result.
  printer::JobEnd EndJob(printer::StopCheck) override { return end_; }

 private:
  printer::JobEnd end_;
};

// How a job ended, as the job's result and as the message line says it.
TEST_F(PrinterDeviceTest, AJobsEndGivesItsResultAndMessage) {
  const struct {
    printer::JobEnd end;
    int result;
    std::string message;
  } cases[] = {
      {printer::JobEnd::Delivered, 0, ""},
      {printer::JobEnd::Failed, PrinterWriteFault, "i/o error"},
      {printer::JobEnd::Stopped, PrinterStopped, "printing stopped"},
      {printer::JobEnd::TimedOut, PrinterTimedOut, "printer timed out"},
  };
  for (const auto& c : cases) {
    printer::InstallSink(1, std::make_unique<JobEndSink>(c.end));
    PrinterWriteLine("a line");
    // Read once and kept, because asking ends the job and a second call would report on a new,
    // empty one.
    const int result = PrinterIoResult();
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(MessageText(PrinterResultMessage(result)), c.message);
  }
}

}  // namespace
