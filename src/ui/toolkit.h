// The toolkit every screen of the program is built with: windows and boxes of
// character cells, text with "@" hot letters, titles, pop-up boxes that save
// the screen under them, key codes and key sets, waiting for keys, the
// one-line editor of every typed entry, the text of reals, and the banner.
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/memory.h"

// ---------------------------------------------------------------------------
// Key codes: one byte per key. Ctrl-letters 1..26, Esc 27, printable
// characters as typed, extended keys (0 + scan code s) as (s + 100) mod 256.

constexpr uint8_t KeyBackspace = 8, KeyTab = 9, KeyEnter = 13, KeyEsc = 27;
constexpr uint8_t KeyF1 = 159, KeyF2 = 160, KeyF3 = 161, KeyF4 = 162;
constexpr uint8_t KeyCtrlF1 = 194, KeyCtrlF2 = 195, KeyCtrlF3 = 196, KeyCtrlF4 = 197;
constexpr uint8_t KeyHome = 171, KeyUp = 172, KeyPgUp = 173, KeyLeft = 175, KeyRight = 177,
                  KeyEnd = 179, KeyDown = 180, KeyPgDn = 181, KeyIns = 182, KeyDel = 183;
constexpr uint8_t KeyCtrlEnd = 217;
constexpr uint8_t KeyAltS = 131, KeyAltF = 133, KeyAltH = 135, KeyAltK = 137, KeyAltC = 146,
                  KeyAltV = 147, KeyAltB = 148, KeyAltN = 149, KeyAltM = 150;
constexpr uint8_t KeyAltA = 130, KeyAltD = 132;  // the sheet to the clipboard, to a CSV file
constexpr uint8_t KeyAltP = 125;                 // the plot window as a picture file
// The special characters the line editor offers (code page 437).
constexpr uint8_t CharPi = 227, CharSquareRoot = 251, CharSquared = 253;

// Ctrl-A .. Ctrl-Z: 1 .. 26 (letter in either case).
constexpr uint8_t CtrlKey(char letter) {
  return static_cast<uint8_t>((letter >= 'a' ? letter - 'a' : letter - 'A') + 1);
}
// Alt-letter: 100 + the letter's PC scan code (Alt-M 150); 0 for a non-letter.
uint8_t AltKey(char letter);

// A set of key codes, written as {KeyHome, CtrlKey('G')} or "NY" (characters).
class KeySet {
 public:
  KeySet() = default;
  KeySet(std::initializer_list<int> codes);
  KeySet(const char* characters);  // NOLINT: implicit, so ChooseKey("NY") reads well
  bool Contains(int code) const { return code >= 0 && code < 256 && bits_[code]; }
  bool Empty() const { return bits_.none(); }
  KeySet& Add(int code);
  KeySet& Add(const KeySet& other);
  KeySet& Remove(int code);
  void Clear() { bits_.reset(); }
  friend KeySet operator+(KeySet a, const KeySet& b) { return a.Add(b); }
  friend bool operator==(const KeySet& a, const KeySet& b) { return a.bits_ == b.bits_; }

 private:
  std::bitset<256> bits_;
};

// Home, Up, PgUp, Left, Right, End, Down, PgDn, Ins, Del.
extern const KeySet NavigationKeys;
// The global keys the waiting menu accepts (its context's standard set).
extern KeySet GlobalKeySet;

// Alt-1..Alt-4 act as F1..F4, Alt-5..Alt-8 as Ctrl-F1..Ctrl-F4, Alt-9 as End,
// Alt-0 as Ctrl-End, Alt-minus as Ins, Alt-equals as Home; all else unchanged.
uint8_t KeyTranslation(uint8_t code);
// The next key's code, or 0 when no key is waiting; never waits.
uint8_t PollKey();
// Waits for a key in the set (a..z count as A..Z, Ctrl-C as Ctrl-E); Esc,
// Alt-M and Ctrl-End are always accepted. Sleeps while no key is waiting.
uint8_t ChooseKey(const KeySet& keys);
// For long runs, between steps; never waits unless paused. Esc sets
// StopRequested; space or S switches ShowSwitch; P pauses until P again (Esc
// then stops). Inline while no key is waiting: runs call it after every trial.
void RunKeysWithKey();
inline void RunKeys() {
  if (kbd::KeyWaiting()) RunKeysWithKey();
}

extern bool StopRequested;
extern bool ShowSwitch;

// ---------------------------------------------------------------------------
// Windows, cells and boxes. Cell (c, r) of a window starts at pixel
// ((c - 1) * CellWidth + CellMargin, (r - 1) * CellHeight + CellMargin).

struct TextRegionRecord {
  int top = 1, left = 1, width = 1, height = 1;  // in cells
};
// Where WriteHot and EditLine wrap and cut their text.
extern TextRegionRecord TextRegion;
// Per ScreenWindow 1..9: the window shows a graph (cleared by ClearWindow).
extern bool HasGraph[10];

int CellX(int column);  // pixel x of a column's cell in the current window
int CellY(int row);     // pixel y of a row's cell in the current window

void SelectWindow(int window);
// Clears the window's clear rectangle, selects it, makes the whole window the
// TextRegion and moves to cell (1, 1); windows 5..9 get their frame again.
void ClearWindow(int window);
void MoveToCell(int column, int row);
void NewLine();  // to the left margin of the next row
void DrawBox(int c1, int r1, int c2, int r2, int fillColour, int frameColour);
void FrameBox(int c1, int r1, int c2, int r2, int colour);
void ClearCells(int c1, int r1, int c2, int r2);
void FillCells(int c1, int r1, int c2, int r2, int colour);

// Text in TextColour with the letter after each "@" drawn again in
// HiliteColour ("@@" is a hot "@"), cut to the TextRegion, wrapped at its
// width; ends at the start of the next line. An empty text draws nothing.
void WriteHot(const std::string& text);
// A title on row 1 in MessageColour, padded with blanks, then an empty line;
// afterwards the TextRegion is the title row, so later lines stay one row.
void WriteTitle(const std::string& text);

// ---------------------------------------------------------------------------
// Pop-ups: at most six saved screen areas, closed in reverse order.

struct PopupEntry {
  int left = 0, top = 0;  // pixels, relative to the window it was opened in
  gfx::Picture picture;
  mem::Mark mark = 0;  // taken before the picture was allocated
};
constexpr int MaxPopups = 6;
struct PopupStackRecord {
  int depth = 0;
  PopupEntry entries[MaxPopups];
  // Opens that failed while `depth` areas were saved: the matching closes
  // restore nothing, so the saved areas below stay untouched.
  int failedAbove[MaxPopups + 1] = {};
};
extern PopupStackRecord PopupStack;

// Saves the screen under the box of cells (c1, r1)-(c2, r2) of the window;
// MessageNumber 38 "overflow" (nothing saved) at depth 6 or without memory.
// The window stays selected.
void OpenPopup(int window, int c1, int r1, int c2, int r2);
void ClosePopup(int window);
// Empties the stack without drawing (a new graphics pass).
void ResetPopups();

// ---------------------------------------------------------------------------
// Entry fields and the line editor.

// Cells at the start of the entry box that hold a label (0 after
// OpenEntryField; a caller that writes a label into the box sets it).
extern int EntryPrefix;
extern int EntryCursor;    // 0-based cell index in the TextRegion, row by row
extern int EntryCapacity;  // box width * box height
// When true the first character typed replaces the old text of an entry.
extern bool FirstKeyReplaces;
// The underline cursor of the entry box (one character cell).
extern gfx::Picture TextCursorPicture;

// Draws an entry box (black text on HiliteColour) and makes its cursor.
void OpenEntryField(int c1, int r1, int c2, int r2);
// Edits text (at most 255 characters) in the open entry box until Enter or
// Esc (both keep the text as edited). An empty result sets MessageNumber 12;
// otherwise, with upperCase, letters are raised to upper case.
void EditLine(std::string& text, bool upperCase);

// ---------------------------------------------------------------------------
// Numbers as text.

// When on, reals with many leading zeros are written in scientific form.
extern bool FloatingPointSwitch;
// x in fixed form with places decimals, right-aligned in width characters,
// fewer decimals or the scientific form (1.2346E+10) when it does not fit.
std::string FormatReal(long double x, int width, int places);
// The text from its first non-blank character on.
std::string WithoutLeadingBlanks(const std::string& text);
// FormatReal's text when it fits in `room` characters; otherwise one that
// fits and means the same number (its leading blanks dropped, fewer decimals
// or fewer significant digits, down to one: "1E+100"), right-aligned within
// min(width, room); when not even that fits, a run of "*". A number is never
// cut into another number.
std::string FitReal(long double x, int width, int places, int room);
// Clears cells c1..c2 of the row and writes the value there, cut to fit.
void WriteIntField(int c1, int c2, int row, int32_t value);
// Clears cells c1..c2 of the row and writes FormatReal's text there, made to
// fit the cells (up to the window's edge) by FitReal.
void WriteRealField(int c1, int c2, int row, int width, int places, long double x);

// ---------------------------------------------------------------------------
// The banner: the name and version in large letters, centred in window 2.

extern long double BannerVersion;  // 2 + 8 * uniform [0, 1), fixed at start
void DrawBanner(const std::string& name);
