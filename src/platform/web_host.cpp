// The browser's storage, the bundle and the page's panels, for the web edition.
#include "platform/web_host.h"

#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/files.h"

// clang-format off
// Reads the folder in from the browser's storage (the page keeps it in
// IndexedDB); 0, or a new UTF-8 string (free it) with the reason there is
// none.
EM_ASYNC_JS(char*, numbrix_storage_open, (const char* folder), {
  var reason = globalThis.NumbrixPage ? await NumbrixPage.openStorage(UTF8ToString(folder))
                                      : "no page to keep files for";
  if (!reason) return 0;
  var size = lengthBytesUTF8(reason) + 1;
  var buffer = _malloc(size);
  stringToUTF8(reason, buffer, size);
  return buffer;
});
// Writes the folder out to the browser's storage; as above.
EM_ASYNC_JS(char*, numbrix_storage_sync, (), {
  var reason = globalThis.NumbrixPage ? await NumbrixPage.sync() : null;
  if (!reason) return 0;
  var size = lengthBytesUTF8(reason) + 1;
  var buffer = _malloc(size);
  stringToUTF8(reason, buffer, size);
  return buffer;
});
// The bytes the browser's storage can still take for the page; -1 unknown.
EM_ASYNC_JS(double, numbrix_storage_room, (), {
  return globalThis.NumbrixPage ? await NumbrixPage.room() : -1;
});
EM_JS(void, numbrix_page_printed_page, (const uint8_t* png, int size), {
  if (globalThis.NumbrixPage) NumbrixPage.printedPage(HEAPU8.slice(png, png + size));
});
EM_JS(void, numbrix_page_print_done, (const char* error), {
  if (globalThis.NumbrixPage) NumbrixPage.printDone(UTF8ToString(error));
});
EM_JS(int, numbrix_page_download, (const char* name, const uint8_t* bytes, int size), {
  if (!globalThis.NumbrixPage) return 0;
  NumbrixPage.downloadFile(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
  return 1;
});
EM_JS(void, numbrix_page_ended, (int code), {
  if (globalThis.NumbrixPage) NumbrixPage.ended(code);
});
// clang-format on

namespace platform::web {

namespace {

namespace fs = std::filesystem;

// The hidden mark that the examples were given once.
constexpr const char* kExamplesGiven = ".numbrix-examples-given";

bool TakeText(char* text, std::string& into) {
  if (text == nullptr) return true;
  into = text;
  std::free(text);
  return false;
}

bool SyncToStorage(std::string& reason) {
  return TakeText(numbrix_storage_sync(), reason);
}

int64_t RoomInStorage() {
  const double room = numbrix_storage_room();
  return room >= 0 && room < 9e18 ? static_cast<int64_t>(room) : -1;
}

// Every file of examples that folder lacks (by name, in any case) is copied in.
void CopyExamples(const std::string& examples, const std::string& folder) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(examples, error)) {
    if (!entry.is_regular_file(error)) continue;
    const std::string name = entry.path().filename().string();
    if (files::KindOf(folder + "/" + name) != files::EntryKind::None) continue;
    fs::copy_file(entry.path(), folder + "/" + name, error);
  }
}

}  // namespace

bool OpenUserFolder(const std::string& folder, const std::string& examples,
                    std::string& errorText) {
  std::error_code error;
  fs::create_directories(folder, error);
  const bool stored = TakeText(numbrix_storage_open(folder.c_str()), errorText);
  fs::current_path(folder, error);
  if (!fs::exists(folder + "/" + kExamplesGiven, error)) {
    CopyExamples(examples, folder);
    files::WriteAll(folder + "/" + kExamplesGiven, {});
  }
  if (stored) {
    files::SetStorageSync(&SyncToStorage);
    files::SetStorageRoom(&RoomInStorage);
    std::string reason;
    SyncToStorage(reason);  // the examples, stored at once
  }
  return stored;
}

void UseGuideFrom(const std::string& directory) {
  setenv("MUDRAK", directory.c_str(), 1);
}

void ShowPrintedPages(const std::vector<std::vector<uint8_t>>& pngs, const std::string& error) {
  for (const std::vector<uint8_t>& png : pngs)
    numbrix_page_printed_page(png.data(), static_cast<int>(png.size()));
  numbrix_page_print_done(error.c_str());
}

bool OfferDownload(const std::string& name, const std::vector<uint8_t>& bytes) {
  return numbrix_page_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0;
}

void ProgramEnded(int exitCode) {
  numbrix_page_ended(exitCode);
}

}  // namespace platform::web
