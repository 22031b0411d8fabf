// The file chooser's model: listing, entry names, view arithmetic and names.
#include "ui/filechooser_model.h"

#include <algorithm>

#include "platform/files.h"

namespace {

// Turns a directory listing into ordered entries, shortens names to fit narrow fields, and
// compares typed names with the host's. ReadChooserList supplies the entries that the name
// functions then reduce to display text or a base name, while the path functions work on plain
// strings. Nothing is kept between calls: the cursor and scroll position live in the caller's
// ChooserView. Name comparisons fold only the letters a to z, so other bytes must match exactly.
char FoldCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  return true;
}

bool HasExtension(const std::string& name) {
  return !files::SplitPath(name).extension.empty();
}

}  // namespace

std::vector<ChooserEntry> ReadChooserList(const std::string& directory,
                                          const std::string& extension,
                                          const std::string& alsoExtension) {
  std::vector<files::DirEntry> all;
  if (!files::ListDirectory(directory, "*.*", true, all)) return {};
  // An empty directory stands for the current one, so it becomes "." before the test for the root,
  // where ".." would lead nowhere.
  bool atRoot = files::FullPath(files::ResolvePath(directory.empty() ? "." : directory)) ==
                std::string(1, files::Separator());

  // The wanted files first, then the names without extension and the
  // directories, which are the ways to walk elsewhere.
  std::vector<ChooserEntry> wanted, others;
  for (const files::DirEntry& e : all) {
    if (e.name == "." || (e.name == ".." && atRoot)) continue;
    // This test ignores the kind of entry, so a directory whose name matches the first extension
    // joins the wanted group too; the second extension admits only non-directories.
    if (files::MatchesPattern(e.name, "*." + extension))
      wanted.push_back({e.name, e.isDirectory});
    else if (!alsoExtension.empty() && !e.isDirectory &&
             files::MatchesPattern(e.name, "*." + alsoExtension))
      wanted.push_back({e.name, false, true});
    else if (e.isDirectory || !HasExtension(e.name))
      others.push_back({e.name, e.isDirectory});
  }
  wanted.insert(wanted.end(), others.begin(), others.end());
  // Cutting after the join makes the second group give way first: 100 wanted and 20 others lose
  // the last 12 others.
  if (wanted.size() > MaxChooserEntries) wanted.resize(MaxChooserEntries);
  return wanted;
}

std::string ShownEntryName(const ChooserEntry& entry) {
  files::PathParts parts = files::SplitPath(entry.name);
  if (entry.showExtension && !parts.extension.empty()) {
    const std::string& ext = parts.extension;  // with its dot
    std::string shown = parts.name + ext;
    if (static_cast<int>(shown.size()) > ShownNameLimit) {
      // One cell goes to "~" and the rest to the extension: "ABCDEFGH.FMB" keeps 8 - 1 - 4 = 3
      // letters and becomes "ABC~.FMB". At least one letter stays even with a long extension, so
      // the final cut to 8 is still needed.
      const int keep = std::max(1, ShownNameLimit - 1 - static_cast<int>(ext.size()));
      shown = parts.name.substr(0, keep) + "~" + ext;
    }
    return shown.substr(0, ShownNameLimit);
  }
  std::string shown = parts.name;
  if (shown.empty() && !parts.extension.empty()) shown = parts.extension.substr(1);
  if (static_cast<int>(shown.size()) > ShownNameLimit)
    shown = shown.substr(0, ShownNameLimit - 1) + "~";
  return shown;
}

std::string EntryBaseName(const ChooserEntry& entry) {
  return files::SplitPath(entry.name).name;
}

// Starting from first = 1, steps of three keep first at 1, 4, 7 and so on, so rows stay aligned
// and first never falls below 1. With 40 entries, cursor 39 and delta 3 give 42, which wraps to 2;
// a view starting at 4 then moves back to 1.
void MoveChooserCursor(ChooserView& view, int delta, int count) {
  if (count <= 0) return;
  view.cursor += delta;
  while (view.cursor < 1) view.cursor += count;
  while (view.cursor > count) view.cursor -= count;
  while (view.cursor < view.first) view.first -= ChooserColumns;
  while (view.cursor > view.first + ChooserShownEntries - 1) view.first += ChooserColumns;
}

int ShownColumnOffset(const ChooserView& view, int entry) {
  return ((entry - view.first) % ChooserColumns) * 10;
}

// Expects an entry at or after view.first. With first = 4, entry 9 lies 5 places on: row 1, and
// column offset 20 from the function above.
int ShownRowOffset(const ChooserView& view, int entry) {
  return (entry - view.first) / ChooserColumns;
}

std::string WithTrailingSeparator(const std::string& directory) {
  // An empty text stays empty, since adding a separator would turn it into the root.
  if (directory.empty() || directory.back() == '/' || directory.back() == '\\') return directory;
  return directory + files::Separator();
}

std::string EnterDirectory(const std::string& directory, const std::string& name) {
  std::string path = files::ResolvePath(WithTrailingSeparator(directory) + name);
  return WithTrailingSeparator(files::FullPath(path));
}

std::string FitDirectoryText(const std::string& directory, int cells) {
  if (static_cast<int>(directory.size()) <= cells) return directory;
  // With three cells or fewer the dots would leave no room for text, so the bare end is shown. Ten
  // cells hold the dots and the last 7 characters.
  if (cells <= 3) return directory.substr(directory.size() - cells);
  return "..." + directory.substr(directory.size() - (cells - 3));
}

TypedFileName SplitTypedFileName(const std::string& text, const std::string& currentDirectory,
                                 const std::string& currentBaseName) {
  files::PathParts parts = files::SplitPath(text);
  TypedFileName result{parts.directory, parts.name};
  const bool sameDirectory = EqualNoCase(result.directory, currentDirectory);
  // An empty typed name never counts as the offered one, even when the current name is empty as
  // well.
  const bool sameName = !result.baseName.empty() && EqualNoCase(result.baseName, currentBaseName);
  if (sameDirectory) result.directory = currentDirectory;
  // The comparison precedes the cut, so a current name of 12 characters survives when accepted
  // unchanged, while a different one of 12 is cut to 8.
  if (sameName)
    result.baseName = currentBaseName;
  else if (static_cast<int>(result.baseName.size()) > TypedBaseNameLimit)
    result.baseName.resize(TypedBaseNameLimit);
  result.offeredName = sameDirectory && sameName;
  return result;
}

bool IsUsableBaseName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u > 126 || c == '*' || c == '?') return false;
  }
  return true;
}

bool BaseNameExists(const std::string& directory, const std::string& baseName) {
  std::vector<std::string> names;
  // A failed listing counts as no such name, just like an empty one.
  return files::ListNames(directory, baseName + ".*", names) && !names.empty();
}

bool BaseNameAmbiguous(const std::string& directory, const std::string& baseName) {
  std::vector<std::string> names;
  if (!files::ListNames(directory, baseName + ".*", names)) return false;
  // Starting j after i compares each pair once and never a name with itself.
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j)
      if (EqualNoCase(names[i], names[j])) return true;  // listed names differ
  return false;
}
