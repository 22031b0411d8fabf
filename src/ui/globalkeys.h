// The global Ctrl and Alt command keys that every menu accepts besides its own
// letters: the command names the key lists show, the key sets of the three
// contexts (data, simulation, probability), their dispatchers, and the
// commands all contexts share (sizes, credits, floating points, program end).
#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit.h"

// ---------------------------------------------------------------------------
// Command names (at most 20 characters, "@" hot letters): one per Ctrl-letter
// 1..26 and one per Alt code 123..150 (Alt-I .. Alt-M in scan-code order).

constexpr int FirstAltCommand = 123, LastAltCommand = 150;
constexpr int CommandNameLimit = 20;

// The name of a Ctrl-letter or Alt code; empty when it has none (or is
// outside both ranges).
const std::string& CommandName(int key);
// Stores a name (cut to 20 characters); keys outside both ranges are ignored.
void SetCommandName(int key, const std::string& name);
// The names every context starts with, once at program start.
void StoreStartCommandNames();

// ---------------------------------------------------------------------------
// The current context's key sets: the global keys its menus accept, and the
// keys after which its menus are drawn again.
extern KeySet StandardKeySet;
extern KeySet RedrawKeySet;

// The main menu's own global keys: Ctrl-H, Ctrl-K, Ctrl-G, Alt-H, Alt-K and "?".
KeySet MainMenuKeySet();

// Each stores its context's command names and makes its key sets current.
// The data context does so at every main-menu cycle, the others when their
// menus start.
void EstablishDataContext();
void EstablishSimulationContext();
void EstablishProbabilityContext();

// Each context's dispatcher (DispatchDataKey, DispatchSimulationKey,
// DispatchProbabilityKey) lives beside its context; it first passes Ctrl-K and
// Alt-K through ShowKeyList, so the menu sees the key chosen there.
inline bool IsKeyListKey(uint8_t key) {
  return key == CtrlKey('K') || key == KeyAltK;
}

// The Ctrl-Keys (for Ctrl-K) or Alt-Keys (for Alt-K) list of GlobalKeySet in
// the MenuWindow; returns the key chosen, or the list key itself after Esc.
uint8_t ShowKeyList(uint8_t key);

// ---------------------------------------------------------------------------
// Commands shared by every context.

// Alt-M: free memory, free disk space, the PlotWindow's pixels and the
// animation picture size in the MenuWindow, until a key is pressed.
void ShowSizes();
// Home: the credits box over ScreenWindow 2, until a key is pressed. Message
// 38 "overflow" (and no box) when the pop-up cannot be opened.
void ShowCredits();
// Alt-F: message 42 "floating points" or 43 "fixed points" for the new state.
void ToggleFloatingPoints();
// Ctrl-End: leaves graphics mode and ends the program (exit code 0).
[[noreturn]] void EndProgram();

constexpr int CreditLineCount = 11;
constexpr int CreditLineLimit = 36;
extern const char* const CreditLines[CreditLineCount];
