// What the web edition needs of the browser besides a screen and keys: the
// user's folder kept in the browser's storage, the guide and example data
// from the page's bundle, and handing printed pages and other files to the
// page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::web {

// The user's folder: read back from the browser's storage (IndexedDB, kept
// by the page), made the current directory, and from then on written back after
// every change of a file (files::SetStorageSync), so that a save shows "done"
// only once it is stored. At the first start the files of the bundle's
// example folder are copied in (never over a file of the user's). false,
// with the reason, when the browser gives no storage: the folder then lives
// in memory for this visit only.
bool OpenUserFolder(const std::string& folder, const std::string& examples, std::string& errorText);

// Makes the guide of the bundle the one the program shows.
void UseGuideFrom(const std::string& directory);

// A print job's pages as PNG files, for the page to show, download and
// print; error is empty when the job was read whole.
void ShowPrintedPages(const std::vector<std::vector<uint8_t>>& pngs, const std::string& error);

// Hands a file the program made to the page, which offers it as a download
// under that name; false when there is no page (the headless player).
bool OfferDownload(const std::string& name, const std::vector<uint8_t>& bytes);

// The program has ended (exit code); the page says so.
void ProgramEnded(int exitCode);

}  // namespace platform::web
