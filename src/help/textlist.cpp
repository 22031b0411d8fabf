// Building, browsing and printing text lists.
#include "help/textlist.h"

#include <algorithm>
#include <vector>

#include "help/textlist_model.h"
#include "platform/memory.h"
#include "printing/printer_device.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/settings.h"
#include "ui/toolkit.h"

// Builds one list at a time, either stored in memory for browsing or sent straight to the printer.
// BeginTextList must come first, since it sets the width that centring and rules use; AddTextLine
// then routes each line. TextListTarget is read afresh at every step, so it must keep its value
// from BeginTextList until the list is ended.
int TextListTarget = 2;
std::string SearchText;

namespace {

constexpr int MaxListLines = 65535;  // line numbers are 16-bit

struct TextList {
  bool open = false;
  mem::Mark mark = 0;
  int width = 0;
  std::vector<std::string> lines;  // window target: line n is lines[n - 1]
  int pageLines = 0;               // printer target: lines on the current page
};
TextList list;

bool PrintingList() {
  return TextListTarget == 0;
}

int TargetWindow() {
  return TextListTarget >= 1 && TextListTarget <= 9 ? TextListTarget : 2;
}

void StoreLine(const std::string& text) {
  // The allocation's result is only tested; the block is given back through the mark taken in
  // BeginTextList.
  if (TextListFull() || !mem::Allocate(TextLineRecordBytes)) return;
  list.lines.push_back(text.substr(0, TextLineLimit));
}

void PrintLine(const std::string& text) {
  PrinterWriteLine(text);
  ++list.pageLines;
}

// A line printer's page is filled up with empty lines; a page printer's is not.
void FinishPrintedPage() {
  if (!IsPagePrinter(PrinterType))
    while (list.pageLines < PrintedPageLines) PrintLine("");
  list.pageLines = 0;
}

}  // namespace

void ReleaseTextList() {
  // Without an open list no mark has been taken, so there is nothing to release to.
  if (list.open) mem::ReleaseToMark(list.mark);
  list = TextList{};
}

void InitTextLists() {
  TextListTarget = 2;
  SearchText.clear();
  ReleaseTextList();
}

bool TextListFull() {
  return static_cast<int>(list.lines.size()) >= MaxListLines ||
         mem::LargestFreeBlock() <= ListMemoryReserve;
}

int TextListLineCount() {
  return static_cast<int>(list.lines.size());
}

const std::vector<std::string>& TextListLines() {
  return list.lines;
}

const std::string& TextListLine(int number) {
  // Static, so that the returned reference outlives the call.
  static const std::string none;
  if (number < 1 || number > TextListLineCount()) return none;
  return list.lines[number - 1];
}

void BeginTextList(const std::string& title) {
  ReleaseTextList();  // only one list exists at a time
  list.open = true;
  list.mark = mem::TakeMark();
  if (PrintingList()) {
    list.width = PrintedListWidth;
    PrintLine(CentreText(title, list.width));
  } else {
    SelectWindow(TargetWindow());
    list.width = ScreenWindow[TargetWindow()].columns;
    StoreLine(CentreText(title, list.width));
  }
  AddRuleLine();
}

void AddTextLine(const std::string& text, bool centre) {
  std::string line = centre ? CentreText(text, list.width) : text;
  if (!PrintingList()) {
    StoreLine(line);
    return;
  }
  if (list.pageLines > PrintedLinesPerPage - 1) FinishPrintedPage();
  PrintLine(line);
}

void AddRuleLine() {
  AddTextLine(std::string(list.width, '-'), false);
}

void EndPrintedList(bool rule) {
  if (!PrintingList()) return;
  if (rule) AddRuleLine();
  if (IsPagePrinter(PrinterType)) {
    PrinterWriteByte(27);
    PrinterWriteByte('E');
    list.pageLines = 0;
  } else {
    FinishPrintedPage();
  }
  // Asked after the page end, so a failure in the closing bytes is reported too; success leaves an
  // earlier message standing.
  if (const int result = PrinterIoResult(); result != 0)
    MessageNumber = PrinterResultMessage(result);
  ReleaseTextList();
}
