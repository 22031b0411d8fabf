// The message line and the message table: one global number names the notice
// or error to show; the next menu shows its text on the last row of the left
// column once and clears it. A non-zero number after an operation also tells
// its caller that the operation failed.
#pragma once

#include <cstdint>
#include <string>

// 0 = no message; 1..65 index the message table. 10 (answered No) and 12
// (nothing entered) are silent codes with empty texts.
extern uint8_t MessageNumber;

constexpr int MessageCount = 65;
constexpr int MessageTextLimit = 20;

// A formula whose evaluation ran out of its allowance, or was stopped with
// Esc: the entry fails and stores nothing.
constexpr uint8_t MessageTooLongToCompute = 46;
// The file chooser was given a directory that is not there.
constexpr uint8_t MessageNoSuchDirectory = 45;
// The working folder at start-up: it takes no files, it cannot be made or
// entered, or an example set could not be copied into it.
constexpr uint8_t MessageFolderReadOnly = 63, MessageNoWorkingFolder = 64,
                  MessageExamplesNotCopied = 65;

// The entry that holds a text composed at run time (a file name, a count):
// ShowComposed stores the text there and makes it the pending message. Only
// one message is pending at a time, so every such notice can share it.
constexpr uint8_t ComposedMessageNumber = 61;
void ShowComposed(const std::string& text);

// Stores the framework's entries 1..46 and 63..65 (the others stay as they
// are); 44 "name not unique" refuses a typed file name that two host files
// share but for case.
void FillMessageTable();
// Sets entry number (1..65) to text, cut to 20 characters.
void SetMessageText(int number, const std::string& text);
// The text of an entry; empty for unused or out-of-range numbers.
const std::string& MessageText(int number);

// Redraws the message line with the text of MessageNumber (none for 12), then
// clears MessageNumber and selects the MenuWindow.
void ShowMessage();
// "press any key", then waits for a key and consumes it.
void PressAnyKey();
// "P=pause   Esc=quit" and StopRequested := false, before a long run.
void ShowPauseQuit();
// "I am working", before a long computation.
void ShowWorking();
// A pop-up box with the text in the middle of ScreenWindow 2, framed in
// colour. When the pop-up cannot be opened (MessageNumber 38) nothing is drawn.
void MessageBox(int colour, const std::string& text);
// Asks the text of the pending MessageNumber as a question; MessageNumber
// becomes 0 for Y and 10 for anything else (N, Esc, Alt-M, Ctrl-End).
void ConfirmYesNo();
// Asks "discard work, Y/N?"; true for Y.
bool ConfirmDiscard();
