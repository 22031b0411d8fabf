// The text-list viewer: a page of the list in the target window, moved with
// the navigation keys, with a search prompt on Enter.
#include <algorithm>

#include "help/textlist.h"
#include "help/textlist_model.h"
#include "ui/hot_clicks.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

constexpr uint8_t NothingEntered = 12;

class Viewer {
 public:
  Viewer()
      : window_(TextListTarget >= 1 && TextListTarget <= 9 ? TextListTarget : 2),
        columns_(ScreenWindow[window_].columns),
        rows_(ScreenWindow[window_].rows),
        visible_(std::max(1, rows_ - 2)) {}
  void Run();

 private:
  int LineCount() const { return TextListLineCount(); }
  void DrawFooter();
  void DrawPage();
  void Search();
  void AskSearchText();

  int window_, columns_, rows_, visible_;
  int top_ = 1;
  int found_ = 0;
  std::string foundCopy_;  // the found line with its match marked for WriteHot
};

void Viewer::DrawFooter() {
  MoveToCell(1, rows_);
  const std::string arrows = std::string{24, 25} + " PgDn etc";
  std::string keys = window_ == 2 ? arrows + "  ENTER search" : arrows;
  // "Esc" takes the last three cells and a blank goes before it; a hint that
  // would run into it loses the search note, then whatever still does not fit.
  const size_t room = std::max(0, columns_ - 4);
  if (keys.size() > room) keys = arrows;
  if (keys.size() > room) keys.resize(room);
  WriteHot(keys);
  MoveToCell(columns_ - 2, rows_);
  WriteHot("Esc");
}

void Viewer::DrawPage() {
  SelectWindow(window_);
  const HotLetterKey none(0);  // a highlighted match, or an "@" of the text, is no key
  for (int row = 1; row <= visible_; ++row) {
    ClearCells(1, row, columns_, row);
    int number = top_ + row - 1;
    if (number > LineCount()) continue;
    WriteHot(number == found_ ? foundCopy_ : TextListLine(number));
  }
}

// Looks from the line after the top line on, or after the found line while it
// is on the page (near the end of the list it need not be the top line), so
// that searching again for the same text finds its next place. Nothing
// changes when no line matches.
void Viewer::Search() {
  const bool foundShown = found_ >= top_ && found_ < top_ + visible_;
  int line = FindLine(TextListLines(), foundShown ? found_ : top_, SearchText);
  if (line == 0) return;
  found_ = line;
  foundCopy_ = HighlightMatch(TextListLine(line), SearchText);
  top_ = TopForFoundLine(line, visible_, LineCount());
}

void Viewer::AskSearchText() {
  int row = ScreenWindow[2].rows, columns = ScreenWindow[2].columns;
  OpenPopup(2, 1, row, columns, row);
  if (MessageNumber != 0) return;
  ClearCells(1, row, columns, row);
  WriteHot("Search for");
  OpenEntryField(12, row, columns, row);
  EditLine(SearchText, true);
  // An empty search text finds nothing; it is no failure of the caller's.
  if (MessageNumber == NothingEntered) MessageNumber = 0;
  ClosePopup(2);
}

void Viewer::Run() {
  const WheelScrolls wheel;  // the wheel pages like Up and Down
  ClearWindow(MenuWindow);
  ClearWindow(window_);
  DrawFooter();
  if (!SearchText.empty()) Search();
  bool redraw = true;
  for (;;) {
    if (redraw) DrawPage();
    KeySet keys = NavigationKeys;
    uint8_t key = ChooseKey(keys.Add(KeyEnter));
    if (key == KeyEsc) return;
    int oldTop = top_, oldFound = found_;
    if (key == KeyEnter) {
      AskSearchText();
      Search();
    } else {
      top_ = ScrollTop(key, top_, visible_, LineCount());
    }
    redraw = top_ != oldTop || found_ != oldFound;
  }
}

}  // namespace

void BrowseTextList() {
  Viewer viewer;
  viewer.Run();
  ReleaseTextList();
}
