// The face and card values editor (Ctrl-A) and the funny switch (Ctrl-F).
#include <string>

#include "formula/read_number.h"
#include "platform/memory.h"
#include "simulation/dice_cards.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

// Edits the values of the funny dice or funny deck on a work copy, and switches play between funny
// and normal values. SimulationRun.Kind picks the funny table, so a dice or cards window must be
// open. Active is a separate copy of the table in play, which both commands have to refresh.
constexpr int64_t kEditorBytes = 400;
constexpr uint8_t kNoMoreRoom = 17, kFunnyMessage = 49;

FaceValueTable& FunnyTable() {
  SimulationSettingsRecord& s = SimulationSettings;
  return SimulationRun.Kind == SimulationKind::Cards ? s.FunnyDeck : s.FunnyDice;
}

const char* ThingName() {
  return SimulationRun.Kind == SimulationKind::Cards ? "Card" : "Face";
}

void DrawEditor() {
  ClearWindow(MenuWindow);
  WriteTitle(std::string(ThingName()) + " Values");
  WriteHot("@" + std::string(ThingName()) + ":      @\x18@\x19");
  WriteHot("@Value:");
}

// One key of the editor at position k of the work copy.
void EditorKey(uint8_t key, int& k, FaceValueTable& work) {
  const int n = SimulationSettings.N;
  if (key == 'C' || key == 'F') {
    OpenEntryField(7, 3, 9, 3);
    int16_t position = 0;
    ReadIntegerInRange(int16_t{1}, static_cast<int16_t>(n), position);
    // A refused entry leaves k alone, so it stays in 1..N as an index of work.
    if (MessageNumber == 0) k = position;
  } else if (key == 'V') {
    OpenEntryField(8, 4, 12, 4);
    int16_t value = 0;
    ReadIntegerInRange(int16_t{0}, int16_t{MaxFaceValue}, value);
    if (MessageNumber == 0) work[k] = value;
  } else if (key == KeyUp) {
    // Wraps past the unused entry 0: with N = 6, Up from 1 gives 6 and Down from 6 gives 1.
    k = k <= 1 ? n : k - 1;
  } else if (key == KeyDown) {
    k = k >= n ? 1 : k + 1;
  }
}

}  // namespace

void EditFaceValues() {
  const mem::Mark mark = mem::TakeMark();
  if (mem::LargestFreeBlock() < kEditorBytes) {
    MessageNumber = kNoMoreRoom;
    return;
  }
  mem::Allocate(kEditorBytes);
  FaceValueTable work = FunnyTable();
  DrawEditor();
  int k = 1;
  for (;;) {
    ShowMessage();
    WriteIntField(7, 9, 3, k);
    WriteIntField(8, 12, 4, work[k]);
    const uint8_t key = ChooseKey(KeySet("CFV") + KeySet{KeyUp, KeyDown});
    if (key == KeyEsc) break;
    EditorKey(key, k, work);
  }
  // Esc is the only way out of the loop and it stores the edits; there is no cancel.
  FunnyTable() = work;
  // With normal values in play the edit is only stored.
  if (SimulationSettings.Funny) SimulationSettings.Active = work;
  mem::ReleaseToMark(mark);
}

void SwitchFunnyValues() {
  SimulationSettingsRecord& s = SimulationSettings;
  s.Funny = !s.Funny;
  const bool cards = SimulationRun.Kind == SimulationKind::Cards;
  SetMessageText(kFunnyMessage, std::string(s.Funny ? "Funny " : "Normal ") +
                                    (cards ? "deck" : "dice") + " in play");
  MessageNumber = kFunnyMessage;
  // Results counted with the other table must not mix with new ones.
  ResetTally();
  s.Active = SelectedTable(SimulationRun.Kind);
}
