// The directory browser and the "File as" box.
#include "ui/filechooser.h"

#include <limits>
#include <vector>

#include "platform/files.h"
#include "platform/graphics.h"
#include "ui/filechooser_model.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

// Lets the user pick a file in a popup directory browser or type the name of one to write, and
// keeps the result in the shared FileDirectory and FileBaseName. ChooseFile places the box, runs a
// Browser in it and takes the name from the chosen entry; the Browser lists the directory again
// after each change to it. FileAs offers the shared directory and name for editing and stores the
// split parts after checking them. Both report their outcome through MessageNumber, which they
// clear on entry.
std::string FileDirectory;
std::string FileBaseName;
std::string FileChosenExtension;

namespace {

constexpr uint8_t NothingEntered = 12, ExistsQuestion = 21, CannotOpenFile = 14, NameNotUnique = 44;

// The key hint on the row under the list.
const std::string KeyHint = std::string{27, 24, 25, 26} + "    ENTER choice     Esc";

// Host names may hold "@", which WriteHot would take as a hot-letter mark.
std::string Literal(const std::string& text) {
  // Each "@" is doubled, so "a@b" goes to WriteHot as "a@@b".
  std::string out;
  for (char c : text) {
    if (c == '@') out += '@';
    out += c;
  }
  return out;
}

// The browser's box: 30 x 16 cells centred in its window.
struct BrowserBox {
  int window = 2;
  int left = 0, right = 0, top = 0, bottom = 0;
  int DirCells() const { return right - 1 - (left + 6) + 1; }
  int InnerCells() const { return right - 1 - (left + 1) + 1; }
};

// Window 2 is used when the 30-cell box fits with a column to spare on each side, otherwise window
// 1. In a window of 80 columns and 25 rows the box covers columns 26 to 55 and rows 5 to 20.
BrowserBox PlaceBrowser() {
  BrowserBox box;
  box.window = ScreenWindow[2].columns >= 32 ? 2 : 1;
  const ScreenWindowRecord& w = ScreenWindow[box.window];
  box.left = (w.columns - 30) / 2 + 1;
  box.right = box.left + 29;
  box.top = (w.rows - 16) / 2 + 1;
  box.bottom = box.top + 15;
  return box;
}

class Browser {
 public:
  Browser(const BrowserBox& box, const std::string& extension, const std::string& alsoExtension)
      : box_(box), extension_(extension), alsoExtension_(alsoExtension) {}
  // Runs until a file is chosen (true) or Esc (false).
  bool Run();
  // The cursor counts from 1, and the list must not be empty; Run returns true only when an entry
  // exists.
  const ChooserEntry& Chosen() const { return entries_[view_.cursor - 1]; }

 private:
  void ReadList();
  void ReportDirectory(ChooserDirectory state);
  void DrawList();
  void DrawDirectory();
  void DrawFooter();
  void ToggleMark();
  void TypeDirectory();
  int EntryColumn(int entry) const { return box_.left + 1 + ShownColumnOffset(view_, entry); }
  int EntryRow(int entry) const { return box_.top + 2 + ShownRowOffset(view_, entry); }

  BrowserBox box_;
  std::string extension_;
  std::string alsoExtension_;
  std::vector<ChooserEntry> entries_;
  std::vector<std::string> shown_;  // what the list shows of each entry, no two alike
  ChooserView view_;
  std::string footer_ = KeyHint;  // what the row under the list shows
  bool reported_ = false;         // the message line tells of a directory
};

void Browser::ReadList() {
  ChooserDirectory state = ChooserDirectory::Listed;
  entries_ = ReadChooserList(FileDirectory, extension_, alsoExtension_, &state);
  shown_ = ShownEntryNames(entries_);
  view_ = ChooserView{};
  DrawList();
  DrawDirectory();
  ReportDirectory(state);
}

// A directory that is not there (or cannot be read) is said on the message
// line, and the line is cleared again once a directory is listed.
void Browser::ReportDirectory(ChooserDirectory state) {
  if (state == ChooserDirectory::Listed && !reported_) return;
  MessageNumber = state == ChooserDirectory::Missing      ? MessageNoSuchDirectory
                  : state == ChooserDirectory::Unreadable ? CannotOpenFile
                                                          : 0;
  reported_ = state != ChooserDirectory::Listed;
  ShowMessage();
  SelectWindow(box_.window);
}

void Browser::DrawList() {
  ClearCells(box_.left + 1, box_.top + 2, box_.right - 1, box_.bottom - 2);
  int count = static_cast<int>(entries_.size());
  int last = std::min(count, view_.first + ChooserShownEntries - 1);
  for (int i = view_.first; i <= last; ++i) {
    MoveToCell(EntryColumn(i), EntryRow(i));
    WriteHot(Literal(shown_[i - 1]));
  }
}

void Browser::DrawDirectory() {
  ClearCells(box_.left + 6, box_.top + 1, box_.right - 1, box_.top + 1);
  WriteHot(Literal(FitDirectoryText(ScreenName(FileDirectory), box_.DirCells())));
}

// The row under the list holds the key hint, or the whole name of the entry
// under the cursor when the list shows it shortened.
void Browser::DrawFooter() {
  std::string footer = KeyHint;
  if (!entries_.empty() && !ShowsWholeName(Chosen(), shown_[view_.cursor - 1]))
    footer = FitNameText(WholeEntryName(Chosen()), box_.InnerCells());
  if (footer == footer_) return;
  footer_ = footer;
  ClearCells(box_.left + 1, box_.bottom - 1, box_.right - 1, box_.bottom - 1);
  MoveToCell(box_.left + 1, box_.bottom - 1);
  WriteHot(footer == KeyHint ? footer : Literal(footer));
}

// The cursor frame is drawn by exclusive-or, so drawing it again removes it.
void Browser::ToggleMark() {
  if (entries_.empty()) return;
  int c = EntryColumn(view_.cursor), r = EntryRow(view_.cursor);
  gfx::SetWriteMode(gfx::WriteMode::Xor);
  FrameBox(c, r, c + ShownNameLimit - 1, r, HiliteColour);
  // Copy mode must come back, or later drawing would be combined with what is already on the
  // screen.
  gfx::SetWriteMode(gfx::WriteMode::Copy);
  gfx::SetColour(TextColour);
}

void Browser::TypeDirectory() {
  OpenEntryField(box_.left + 6, box_.top + 1, box_.right - 1, box_.top + 1);
  EditLine(FileDirectory, true);
  // An empty directory is the current one, not a failed entry.
  if (MessageNumber == NothingEntered) MessageNumber = 0;
  // Typed in upper case, it is shown and kept as the host spells it.
  FileDirectory = files::ResolvePath(FileDirectory);
}

bool Browser::Run() {
  bool readDirectory = true;
  for (;;) {
    FileDirectory = WithTrailingSeparator(FileDirectory);
    if (readDirectory) ReadList();
    readDirectory = false;
    DrawFooter();

    ToggleMark();
    uint8_t key = ChooseKey({KeyEnter, 'D', KeyUp, KeyLeft, KeyRight, KeyDown});
    ToggleMark();

    int count = static_cast<int>(entries_.size());
    int before = view_.first;
    switch (key) {
      case KeyEsc:
        return false;
      case 'D':
        TypeDirectory();
        readDirectory = true;
        break;
      case KeyEnter:
        if (count == 0) break;
        if (!Chosen().isDirectory) return true;
        FileDirectory = EnterDirectory(FileDirectory, Chosen().name);
        readDirectory = true;
        break;
      case KeyLeft:
        MoveChooserCursor(view_, -1, count);
        break;
      case KeyRight:
        MoveChooserCursor(view_, 1, count);
        break;
      case KeyUp:
        MoveChooserCursor(view_, -ChooserColumns, count);
        break;
      case KeyDown:
        MoveChooserCursor(view_, ChooserColumns, count);
        break;
      default:  // Alt-M and Ctrl-End have no meaning here
        break;
    }
    if (view_.first != before) DrawList();
  }
}

}  // namespace

void InitFileChooser() {
  FileDirectory.clear();
  FileBaseName.clear();
}

void ChooseFile(const std::string& extension) {
  ChooseFile(extension, "");
}

void ChooseFile(const std::string& extension, const std::string& alsoExtension) {
  MessageNumber = 0;
  BrowserBox box = PlaceBrowser();
  OpenPopup(box.window, box.left, box.top, box.right, box.bottom);
  if (MessageNumber != 0) return;
  DrawBox(box.left, box.top, box.right, box.bottom, 0, HiliteColour);
  MoveToCell(box.left + 1, box.top + 1);
  WriteHot("@Dir:");
  MoveToCell(box.left + 1, box.bottom - 1);
  WriteHot(KeyHint);

  Browser browser(box, extension.substr(0, 3), alsoExtension.substr(0, 3));
  bool chosen = browser.Run();
  ClosePopup(box.window);
  if (chosen) {
    FileBaseName = EntryBaseName(browser.Chosen());
    const std::string dotted = files::SplitPath(browser.Chosen().name).extension;
    FileChosenExtension = dotted.empty() ? "" : dotted.substr(1);
  } else
    MessageNumber = NothingEntered;
}

bool EditInFileAsBox(std::string& text, bool upperCase) {
  MessageNumber = 0;
  int r = ScreenWindow[2].rows / 2, right = ScreenWindow[2].columns - 3;
  OpenPopup(2, 4, r - 1, right, r + 1);
  if (MessageNumber != 0) return false;
  DrawBox(4, r - 1, right, r + 1, 0, HiliteColour);
  MoveToCell(5, r);
  WriteHot("File as");
  OpenEntryField(13, r, right - 1, r);
  EditLine(text, upperCase);
  return true;
}

void FileAs() {
  std::string text = FileDirectory + FileBaseName;
  if (!EditInFileAsBox(text, true)) return;
  if (MessageNumber == 0) {
    TypedFileName typed = SplitTypedFileName(text, FileDirectory, FileBaseName);
    if (typed.baseName.empty()) {
      FileDirectory = typed.directory;
      FileBaseName.clear();
      MessageNumber = NothingEntered;
    } else if (!IsUsableBaseName(typed.baseName)) {
      MessageNumber = CannotOpenFile;
    } else if (!typed.offeredName && BaseNameAmbiguous(typed.directory, typed.baseName)) {
      // Typed in upper case, the name would stand for either of two sets.
      MessageNumber = NameNotUnique;
    } else {
      FileDirectory = typed.directory;
      FileBaseName = typed.baseName;
      if (BaseNameExists(FileDirectory, FileBaseName)) {
        MessageNumber = ExistsQuestion;
        ConfirmYesNo();
      }
    }
  }
  ClosePopup(2);
  gfx::SetColour(TextColour);
}

int64_t FreeDiskSpace() {
  int64_t bytes = files::FreeDiskSpace(FileDirectory);
  return bytes < 0 ? std::numeric_limits<int64_t>::max() : bytes;
}
