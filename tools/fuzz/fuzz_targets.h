// The fuzz targets: one entry function per reader of outside bytes, each
// taking any bytes and checking what the reader promises about its result.
// libFuzzer calls an entry through fuzz_main.cpp; the test suite feeds it the
// files of tests/fuzz_corpus/<name>/, so a reader that regresses fails there
// without a fuzzer run.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

struct Target {
  const char* name;  // also the folder of its seed corpus
  Entry entry;
};

int FormulaEntry(const uint8_t* data, size_t size);
int DataFileEntry(const uint8_t* data, size_t size);
int LabelOverlayEntry(const uint8_t* data, size_t size);
int SettingsEntry(const uint8_t* data, size_t size);
int CsvEntry(const uint8_t* data, size_t size);
int CsvNumberEntry(const uint8_t* data, size_t size);
int ClipboardEntry(const uint8_t* data, size_t size);
int PrintStreamEntry(const uint8_t* data, size_t size);

inline constexpr Target Targets[] = {
    {"formula", FormulaEntry},
    {"data_file", DataFileEntry},
    {"label_overlay", LabelOverlayEntry},
    {"settings", SettingsEntry},
    {"csv", CsvEntry},
    {"csv_number", CsvNumberEntry},
    {"clipboard", ClipboardEntry},
    {"print_stream", PrintStreamEntry},
};

// A broken promise. The fuzzer aborts on it (and keeps the input); the
// replay test installs a handler that throws, so that it can name the input.
using ViolationHandler = void (*)(const char* what);
void SetViolationHandler(ViolationHandler handler);
void Check(bool condition, const char* what);

// Bit for bit, so that a value and its sign, zeros included, must come back.
bool SameBits(long double a, long double b);

}  // namespace fuzz
