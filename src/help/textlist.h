// Text lists: long texts (the documentation, frequency tables, tables of
// values) built as numbered lines of at most 60 characters and then browsed
// page by page in a ScreenWindow, with a case-insensitive search; or, when the
// target is the printer, printed line by line while they are built.
#pragma once

#include <string>
#include <vector>

// 0 = the printer, otherwise the ScreenWindow that shows the list. 2 at start;
// a caller that prints a table sets 0 and restores 2 afterwards.
extern int TextListTarget;
// What the viewer looks for (upper case). The menus store their context name
// in it, so that help opened from a menu starts at its section.
extern std::string SearchText;

constexpr int TextLineLimit = 60;
constexpr int PrintedListWidth = 80;
constexpr int PrintedPageLines = 66;
constexpr int PrintedLinesPerPage = 60;
// A list line needs this much memory; lines are added while more than
// ListMemoryReserve bytes stay free, the others are dropped silently.
constexpr int TextLineRecordBytes = 67;
constexpr int ListMemoryReserve = 1000;

// Once at program start: the list goes to window 2, nothing to search for.
void InitTextLists();

// Starts a list: the title centred as line 1, a rule as line 2. For the printer
// the title and the rule are printed at once.
void BeginTextList(const std::string& title);
// Appends a line (centred in the list width when asked). On the printer a
// line printer's page is padded to 66 lines after 60 printed lines.
void AddTextLine(const std::string& text, bool centre);
// A line of "-", as wide as the list.
void AddRuleLine();
// Printer only: an optional rule, then the end of the page (Esc "E" for a page
// printer, empty lines up to 66 for a line printer) and the end of the job;
// MessageNumber 28 "i/o error" when the printer refused a byte of it.
void EndPrintedList(bool rule);
// Shows the list in the target window until Esc, then gives it back.
void BrowseTextList();

// True when the next window-target line would be dropped (memory running
// short, or the list holding as many lines as it can number).
bool TextListFull();
// The lines of the list being built (number 1 is the title); empty text for
// numbers outside the list.
int TextListLineCount();
const std::string& TextListLine(int number);
const std::vector<std::string>& TextListLines();
// Gives the list and its memory back (BrowseTextList ends with it).
void ReleaseTextList();
