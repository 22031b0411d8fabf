// The overlay text list and its editor.
#include "plot/overlay.h"

#include <cstdint>

#include "plot/graph_cursor.h"
#include "plot/plot_draw.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

// Keeps the texts laid over a graph and runs the menu that edits them. The screen under a text is
// not saved: erasing draws the text again in colour 0, so its position, wording and label size
// must still be those it was drawn with. The editor loop refreshes the text field, shows the
// cursor, waits for a key, hides the cursor and only then lets ActOnKey change the list or screen.
// The key is remembered to tell the next round what to reload.
std::vector<OverlayTextEntry> OverlayTexts;

namespace {

constexpr uint8_t kNoMoreRoom = 17;

// What the editor keeps while it runs.
struct OverlayEditor {
  WorldPoint cursor;
  int current = 0;  // 1-based entry number, 0 for none
  std::string text;
  // Starting as 'N' makes the first round load the newest entry's text and position.
  uint8_t last = 'N';
};

int EntryCount() {
  return static_cast<int>(OverlayTexts.size());
}

void DrawEntry(const OverlayTextEntry& e, int colour) {
  DrawPlotLabel(e.Text, e.Position, colour, 1, 1);
}

void DrawAll(int colour) {
  for (const OverlayTextEntry& e : OverlayTexts) DrawEntry(e, colour);
}

// Erased from the last to the first, so overlapping texts go in reverse order.
void EraseAll() {
  for (int i = EntryCount() - 1; i >= 0; --i) DrawEntry(OverlayTexts[i], 0);
}

void DrawEditorMenu() {
  ClearWindow(MenuWindow);
  WriteTitle("Add/Delete Text");
  MoveToCell(1, 7);
  WriteHot("@Write  @Erase  @Next");
  WriteHot("     @All  @Zero");
  NewLine();
  WriteHot("\x1b\x18\x19\x1a  Home End Page");
  WriteHot("Ins=step  Del-->Cen");
}

void TypeText(OverlayEditor& ed) {
  SelectWindow(MenuWindow);
  OpenEntryField(1, 3, 19, 5);
  EntryPrefix = 6;
  gfx::OutText("Text: ");
  // The typed wording belongs to no stored entry, so E right after T erases nothing.
  ed.current = 0;
  EditLine(ed.text, false);
}

void WriteEntry(OverlayEditor& ed) {
  if (EntryCount() >= MaxOverlayTexts) {
    MessageNumber = kNoMoreRoom;
    return;
  }
  // The text drawn is the one stored, so that erasing it later wipes it all.
  OverlayTexts.push_back({ed.cursor, ed.text.substr(0, OverlayTextLimit)});
  DrawEntry(OverlayTexts.back(), MessageColour);
  ed.current = EntryCount();
}

void EraseEntry(OverlayEditor& ed) {
  if (ed.current == 0) return;
  DrawEntry(OverlayTexts[ed.current - 1], 0);
  OverlayTexts.erase(OverlayTexts.begin() + (ed.current - 1));
  // The newest remaining entry becomes current, whichever was erased; an emptied list gives 0.
  ed.current = EntryCount();
}

void ActOnKey(uint8_t key, OverlayEditor& ed) {
  switch (key) {
    case 'A':
      RedrawOverlayTexts();
      break;
    case 'E':
      EraseEntry(ed);
      break;
    case 'N':
      // Wraps round: with 3 entries, 2 leads to 3, 3 to 1, and 0 (none) to 1. The test avoids a
      // remainder by zero.
      if (EntryCount() > 0) ed.current = ed.current % EntryCount() + 1;
      break;
    case 'T':
      TypeText(ed);
      break;
    case 'W':
      WriteEntry(ed);
      break;
    case 'Z':
      EraseAll();
      OverlayTexts.clear();
      ed.text.clear();
      ed.current = 0;
      break;
    case KeyAltB:
      // The box that wipes a text is sized by BigLabelSize, so erasing must precede the switch
      // between 1 and 2.
      EraseAll();
      BigLabelSize = 3 - BigLabelSize;
      DrawAll(MessageColour);
      ed.current = EntryCount();
      break;
    default:
      if (NavigationKeys.Contains(key)) MoveCursorPoint(key, ed.cursor);
      break;
  }
}

}  // namespace

void InitOverlayTexts() {
  OverlayTexts.clear();
}

void RedrawOverlayTexts() {
  if (OverlayTexts.empty()) return;
  SelectWindow(PlotWindow);
  DrawAll(MessageColour);
}

void EditOverlayTexts() {
  OverlayEditor ed;
  ed.cursor = PlotFrame[PlotWindow].Centre;
  ed.current = EntryCount();
  DrawEditorMenu();
  const KeySet keys = NavigationKeys + KeySet("AENTWZ") + KeySet{KeyAltB};
  for (;;) {
    ShowMessage();
    if (ed.current != 0 && (ed.last == 'E' || ed.last == 'N')) {
      ed.text = OverlayTexts[ed.current - 1].Text;
      ed.cursor = OverlayTexts[ed.current - 1].Position;
    }
    if (ed.last == 'E' || ed.last == 'N' || ed.last == 'T' || ed.last == 'Z') {
      ClearCells(1, 3, 19, 5);
      WriteHot("@Text: " + ed.text);
    }
    SelectWindow(PlotWindow);
    // Decided once for both drawings, because the exclusive-or picture vanishes only when drawn a
    // second time at the same point.
    bool shown = InsidePlotFrame(ed.cursor);
    if (shown) DrawCursorImage(CursorImages.filled, ed.cursor);
    uint8_t key = ChooseKey(keys);
    if (shown) DrawCursorImage(CursorImages.filled, ed.cursor);
    if (key == KeyEsc) return;
    ActOnKey(key, ed);
    ed.last = key;
  }
}
