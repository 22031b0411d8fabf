// The "?" command: the documentation file in the text-list viewer.
#include "help/help.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "help/textlist.h"
#include "platform/files.h"
#include "platform/install_paths.h"
#include "ui/filechooser.h"

namespace {

constexpr int TabWidth = 8;
constexpr int EndOfTextMark = 26;  // Ctrl-Z

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

// An empty directory stays empty, so joining it to a file name gives a relative path and not one
// at the root.
std::string WithSeparator(const std::string& directory) {
  if (directory.empty() || IsSeparator(directory.back())) return directory;
  return directory + files::Separator();
}

// Only a regular file is read: a directory, device or pipe of that name
// would give nothing sensible or never end.
bool IsRegularFile(const std::string& path) {
  std::error_code error;
  // The overload with an error code returns false for a missing or unreadable path instead of
  // throwing.
  return std::filesystem::is_regular_file(path, error);
}

void AddExpanded(const std::string& raw) {
  std::string line;
  for (char c : raw) {
    if (c == '\t') {
      // Pads to the next multiple of 8: a tab at column 3 adds 5 spaces, one at column 8 adds a
      // full 8.
      line.append(TabWidth - line.size() % TabWidth, ' ');
    } else {
      line += c;
    }
  }
  // Cut again here because tabs can stretch a line that was within the limit when read.
  AddTextLine(line.substr(0, DocumentationLineLimit), false);
}

}  // namespace

void InitHelp() {
  InitTextLists();
}

std::string DocumentationDirectory() {
  const char* value = std::getenv(DocumentationVariable);
  if (value == nullptr) return "";
  return WithSeparator(value);
}

// Paths in order of preference; the caller takes the first that opens.
std::vector<std::string> DocumentationCandidates(const std::string& topic) {
  std::string file = topic + ".DOC";
  std::vector<std::string> places;
  std::string variable = DocumentationDirectory();
  if (!variable.empty()) places.push_back(variable + file);
  places.push_back(WithSeparator(FileDirectory) + file);
  // An installed program's own guide, then (in the build tree) the sources'.
  if (const std::string installed = platform::InstalledDataDirectory(); !installed.empty())
    places.push_back(installed + file);
#ifdef NUMBRIX_INSTALLED_DOC_DIR
  places.push_back(WithSeparator(NUMBRIX_INSTALLED_DOC_DIR) + file);
#endif
  return places;
}

// True once the file has been opened, even if it is empty, so an empty file still ends the search.
bool AddDocumentLines(const std::string& path) {
  std::string resolved = files::ResolvePath(path);
  if (!IsRegularFile(resolved)) return false;
  // Binary mode, so carriage returns and the end mark reach the loop below untranslated.
  std::FILE* file = std::fopen(resolved.c_str(), "rb");
  if (file == nullptr) return false;
  std::string raw;
  bool skipping = false, pending = false;
  // c is an int so that a 0xFF byte stays distinct from EOF.
  for (int c; (c = std::fgetc(file)) != EOF && c != EndOfTextMark && !TextListFull();) {
    if (c == '\n') {
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      AddExpanded(raw);
      raw.clear();
      skipping = pending = false;
      continue;
    }
    pending = true;
    if (skipping) continue;
    raw += static_cast<char>(c);
    // Once the limit is reached, the rest of the line is read but not stored, which bounds raw
    // however long the line is.
    skipping = static_cast<int>(raw.size()) >= DocumentationLineLimit;
  }
  // A last line without a newline is still added; a file ending in a newline gains no extra empty
  // line.
  if (pending && !TextListFull()) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    AddExpanded(raw);
  }
  std::fclose(file);
  return true;
}

void ShowHelp(const std::string& topic) {
  std::string savedDirectory = FileDirectory;
  std::string variable = DocumentationDirectory();
  // Built before FileDirectory is replaced below, so the list still holds the user's own
  // directory.
  std::vector<std::string> places = DocumentationCandidates(topic);
  if (!variable.empty()) FileDirectory = variable;

  TextListTarget = 2;
  BeginTextList(topic + " Help");
  bool found = false;
  for (const std::string& place : places) {
    if (AddDocumentLines(place)) {
      found = true;
      break;
    }
  }
  if (!found) AddTextLine("Documentation not found", false);
  BrowseTextList();
  FileDirectory = savedDirectory;
}
