// Text lists sent to the printer: 66-line pages with 60 printed lines for line
// printers, running lines and Esc "E" for page printers, "i/o error" when the
// printer refuses a byte.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "help/textlist.h"
#include "platform/printer_port.h"
#include "printing/printer_device.h"
#include "ui/messages.h"
#include "ui/settings.h"

namespace {

class PrintedListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillMessageTable();
    MessageNumber = 0;
    InitPrinterDevice();
    auto sink = std::make_unique<printer::TestSink>();
    port = sink.get();
    printer::InstallSink(1, std::move(sink));
    TextListTarget = 0;
  }
  void TearDown() override {
    TextListTarget = 2;
    PrinterType = 1;
    printer::InstallSink(1, nullptr);
  }

  // A list of `count` lines: the title, the rule and numbered lines.
  void PrintList(int count) {
    BeginTextList("Table");
    for (int i = 3; i <= count; ++i) AddTextLine("line " + std::to_string(i), false);
    EndPrintedList(false);
  }

  std::string Bytes() const { return std::string(port->bytes.begin(), port->bytes.end()); }

  // The printed lines, split at carriage return and line feed; what follows
  // the last line end is returned in rest.
  std::vector<std::string> Lines(std::string* rest = nullptr) const {
    std::vector<std::string> lines;
    std::string bytes = Bytes();
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(bytes.substr(start, end - start));
    if (rest) *rest = bytes.substr(start);
    return lines;
  }

  printer::TestSink* port = nullptr;
};

TEST_F(PrintedListTest, LinePrinterPagesHold60LinesPaddedTo66) {
  PrinterType = 1;
  PrintList(130);
  std::string rest;
  std::vector<std::string> lines = Lines(&rest);
  EXPECT_EQ(rest, "");
  ASSERT_EQ(lines.size(), 3u * 66u);
  EXPECT_EQ(lines[0], std::string(37, ' ') + "Table");  // centred in 80
  EXPECT_EQ(lines[1], std::string(80, '-'));
  for (int page = 0; page < 3; ++page) {
    int printed = page < 2 ? 60 : 10;
    for (int i = 0; i < 66; ++i) {
      const std::string& line = lines[page * 66 + i];
      if (i < printed)
        EXPECT_FALSE(line.empty()) << "page " << page + 1 << " line " << i + 1;
      else
        EXPECT_EQ(line, "") << "page " << page + 1 << " line " << i + 1;
    }
  }
  EXPECT_EQ(lines[60], "");
  EXPECT_EQ(lines[66], "line 61");
  EXPECT_EQ(lines[132 + 9], "line 130");
  EXPECT_EQ(MessageNumber, 0);
}

TEST_F(PrintedListTest, PagePrinterLinesRunOnAndTheListEndsWithReset) {
  PrinterType = 3;
  PrintList(130);
  std::string rest;
  std::vector<std::string> lines = Lines(&rest);
  EXPECT_EQ(rest,
            "\x1B"
            "E");
  ASSERT_EQ(lines.size(), 130u);
  for (int i = 2; i < 130; ++i) EXPECT_EQ(lines[i], "line " + std::to_string(i + 1));
}

TEST_F(PrintedListTest, CentredLinesAndTheClosingRuleUseTheWidthOf80) {
  PrinterType = 3;
  BeginTextList("T");
  AddTextLine("middle", true);
  EndPrintedList(true);
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], std::string(37, ' ') + "middle");
  EXPECT_EQ(lines[3], std::string(80, '-'));
}

TEST_F(PrintedListTest, ARefusedByteEndsTheJobWithIoError) {
  PrinterType = 1;
  PrintList(130);
  std::string whole = Bytes();
  ASSERT_EQ(MessageNumber, 0);

  SetUp();
  port->refuseAt = {300};
  PrintList(130);
  EXPECT_EQ(MessageNumber, 28);
  EXPECT_EQ(MessageText(28), "i/o error");
  // Byte 300 lies in the third block (256..383): the rest of that block is
  // lost, the blocks after it are printed.
  EXPECT_EQ(Bytes(), whole.substr(0, 300) + whole.substr(384));
}

TEST_F(PrintedListTest, APrintedListIsNotKeptForBrowsing) {
  PrinterType = 1;
  PrintList(10);
  EXPECT_EQ(TextListLineCount(), 0);
}

}  // namespace
