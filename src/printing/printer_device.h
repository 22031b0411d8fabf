// The printer output channel: everything the program prints goes through it
// to the parallel port PrinterPort. Text is gathered in blocks of 128 bytes and
// each block is handed to the port byte by byte. A byte the printer refuses
// drops the rest of its block; the failure is kept until the owner of the print
// job asks for it with PrinterIoResult.
#pragma once

#include <cstdint>
#include <string>

// 1 (LPT1, at start) or 2 (LPT2).
extern int PrinterPort;

constexpr int PrinterBlockSize = 128;
// The I/O results of a failed write: the printer reported out of paper, or
// refused the byte for any other reason.
constexpr int PrinterOutOfPaper = 159;
constexpr int PrinterWriteFault = 160;
// A print command (NUMBRIX_LPT1='|...') that had not ended after its job: Esc
// gave the wait up, or it ran past the wait limit. Either way it was ended.
constexpr int PrinterStopped = 161;
constexpr int PrinterTimedOut = 162;

// The messages of those two results, stored by InitPrinterDevice.
constexpr uint8_t PrintingStoppedMessage = 62;  // "printing stopped"
constexpr uint8_t PrinterTimedOutMessage = 60;  // "printer timed out"

// Opens the channel once at program start: port LPT1, nothing pending.
void InitPrinterDevice();

// Ready when the port reports not busy and selected, and none of out of paper,
// I/O error and time-out; otherwise MessageNumber 41 "check printer".
bool PrinterReady();

// Types 3..12 (the laser and ink-jet printers) are page printers; types 1, 2,
// 13 and 14 line printers. Any other number is no page printer.
bool IsPagePrinter(int type);

void PrinterWrite(const std::string& text);
void PrinterWriteByte(uint8_t byte);
// The text followed by carriage return and line feed.
void PrinterWriteLine(const std::string& text);

// True once a byte of the current job was refused (it stays so until
// PrinterIoResult ends the job). Bytes still in the partial block are not
// tried yet.
bool PrinterJobFailing();

// The end of a print job: sends the partial block and lets the port deliver the
// job; while a print command is still at work, Esc ends it. Returns the job's
// I/O result (0, PrinterOutOfPaper, PrinterWriteFault, PrinterStopped or
// PrinterTimedOut) and clears it, so the next job starts clean.
int PrinterIoResult();
// What the message line says about a job's result: nothing (0) for 0,
// "printing stopped" or "printer timed out" for a command that did not end,
// "i/o error" for anything else.
uint8_t PrinterResultMessage(int result);
