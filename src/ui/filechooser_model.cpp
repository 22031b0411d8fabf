// The file chooser's model: listing, entry names, view arithmetic and names.
#include "ui/filechooser_model.h"

#include <algorithm>
#include <set>

#include "platform/cp437.h"
#include "platform/files.h"

namespace {

// Turns a host directory into entries for a three-column list, and typed text back into a
// directory and base name. ReadChooserList gathers host names; ScreenName converts them to one
// byte per cell, so the lengths of shown names count cells. The host spelling stays in
// ChooserEntry::name, because the screen form can lose characters to "?". Nothing is kept between
// calls; the cursor and scroll position live in the caller's ChooserView.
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
                                          const std::string& alsoExtension,
                                          ChooserDirectory* state) {
  bool atRoot = files::FullPath(files::ResolvePath(directory.empty() ? "." : directory)) ==
                std::string(1, files::Separator());
  std::vector<files::DirEntry> all;
  if (!files::ListDirectory(directory, "*.*", true, all)) {
    if (state != nullptr)
      *state = files::DirectoryExists(directory.empty() ? "." : directory)
                   ? ChooserDirectory::Unreadable
                   : ChooserDirectory::Missing;
    if (atRoot) return {};
    return {{"..", true}};
  }
  if (state != nullptr) *state = ChooserDirectory::Listed;

  // The wanted files first, then the names without extension and the
  // directories, which are the ways to walk elsewhere.
  std::vector<ChooserEntry> wanted, others;
  for (const files::DirEntry& e : all) {
    if (e.name == "." || (e.name == ".." && atRoot)) continue;
    // This test also takes directories, so one that matches the pattern stands among the wanted
    // files. The second test leaves directories to the last branch. A file with some other
    // extension matches no branch and is dropped.
    if (files::MatchesPattern(e.name, "*." + extension))
      wanted.push_back({e.name, e.isDirectory});
    else if (!alsoExtension.empty() && !e.isDirectory &&
             files::MatchesPattern(e.name, "*." + alsoExtension))
      wanted.push_back({e.name, false, true});
    else if (e.isDirectory || !HasExtension(e.name))
      others.push_back({e.name, e.isDirectory});
  }
  wanted.insert(wanted.end(), others.begin(), others.end());
  // The cut comes off the end, so the others go first: of 100 wanted entries and 20 others, 8
  // others stay.
  if (wanted.size() > MaxChooserEntries) wanted.resize(MaxChooserEntries);
  return wanted;
}

std::string ScreenName(const std::string& host) {
  std::string shown;
  for (std::size_t pos = 0; pos < host.size();) {
    // DecodeUtf8 has to move pos on, as the loop has no step of its own. Negative results and
    // control characters become -1, which is shown as "?".
    const long ch = cp437::DecodeUtf8(host, pos);
    const int code = ch < 32 ? -1 : cp437::FromUnicode(static_cast<char32_t>(ch));
    shown += code < 32 ? '?' : static_cast<char>(code);
  }
  return shown;
}

std::string NaturalEntryName(const ChooserEntry& entry) {
  files::PathParts parts = files::SplitPath(ScreenName(entry.name));
  if (entry.showExtension && !parts.extension.empty()) return parts.name + parts.extension;
  if (parts.name.empty() && !parts.extension.empty()) return parts.extension.substr(1);
  return parts.name;
}

std::vector<std::string> ShownEntryNames(const std::vector<ChooserEntry>& entries) {
  const std::size_t count = entries.size();
  std::vector<std::string> shown(count);
  std::set<std::string> taken;
  std::vector<bool> keeps(count, false);
  // Every natural name that fits is claimed before the first short form is made. In a single pass,
  // a short form could take a name such as "data~1" from a later entry that really bears it.
  for (std::size_t i = 0; i < count; ++i) {
    const std::string natural = NaturalEntryName(entries[i]);
    if (static_cast<int>(natural.size()) <= ShownNameLimit && taken.insert(natural).second) {
      shown[i] = natural;
      keeps[i] = true;
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (keeps[i]) continue;
    // The short form keeps the extension of a file shown with it.
    std::string stem = NaturalEntryName(entries[i]), suffix;
    if (entries[i].showExtension) {
      files::PathParts parts = files::SplitPath(stem);
      stem = parts.name;
      suffix = parts.extension;
    }
    // Tries numbers from 1 until taken accepts the candidate. For "my_salary" the tail "~1" leaves
    // 6 cells, giving "my_sal~1"; "~10" leaves 5, giving "my_sa~10".
    for (int n = 1;; ++n) {
      const std::string tail = "~" + std::to_string(n) + suffix;
      const int keep = std::max(0, ShownNameLimit - static_cast<int>(tail.size()));
      // A long suffix can fill the limit alone: "~1.backup" leaves no room for the stem and is cut
      // to "~1.backu". The number stands before the suffix, so it survives the cut and the
      // candidates still differ.
      const std::string candidate = (stem.substr(0, keep) + tail).substr(0, ShownNameLimit);
      if (taken.insert(candidate).second) {
        shown[i] = candidate;
        break;
      }
    }
  }
  return shown;
}

// A directory has to show its extension to count as whole: "data.old" shown as "data" gives false.
// A plain file is compared by its name part only.
bool ShowsWholeName(const ChooserEntry& entry, const std::string& shown) {
  if (entry.isDirectory || entry.showExtension) return shown == ScreenName(entry.name);
  return shown == files::SplitPath(ScreenName(entry.name)).name;
}

std::string WholeEntryName(const ChooserEntry& entry) {
  return ScreenName(entry.name) + (entry.isDirectory ? std::string(1, files::Separator()) : "");
}

std::string FitNameText(const std::string& name, int cells) {
  if (static_cast<int>(name.size()) <= cells) return name;
  if (cells <= 3) return name.substr(0, std::max(cells, 0));
  // The odd cell goes to the end: 12 cells leave 9 beside the dots, split 4 and 5, so
  // "quarterly_report.csv" becomes "quar...t.csv".
  const int head = (cells - 3) / 2, tail = cells - 3 - head;
  return name.substr(0, head) + "..." + name.substr(name.size() - tail);
}

std::string EntryBaseName(const ChooserEntry& entry) {
  return files::SplitPath(entry.name).name;
}

void MoveChooserCursor(ChooserView& view, int delta, int count) {
  if (count <= 0) return;
  // With 10 entries, cursor 2 and delta -3 give -1, which wraps to 9. The view then scrolls by
  // whole rows, so entries keep their columns: cursor 38 moves first from 1 to 4.
  view.cursor += delta;
  while (view.cursor < 1) view.cursor += count;
  while (view.cursor > count) view.cursor -= count;
  while (view.cursor < view.first) view.first -= ChooserColumns;
  while (view.cursor > view.first + ChooserShownEntries - 1) view.first += ChooserColumns;
}

// The entry must not lie before view.first, or the remainder turns negative. With first 4, entry 8
// gets column offset 10 and row 1.
int ShownColumnOffset(const ChooserView& view, int entry) {
  return ((entry - view.first) % ChooserColumns) * 10;
}

int ShownRowOffset(const ChooserView& view, int entry) {
  return (entry - view.first) / ChooserColumns;
}

std::string WithTrailingSeparator(const std::string& directory) {
  if (directory.empty() || directory.back() == '/' || directory.back() == '\\') return directory;
  return directory + files::Separator();
}

std::string EnterDirectory(const std::string& directory, const std::string& name) {
  std::string path = files::ResolvePath(WithTrailingSeparator(directory) + name);
  return WithTrailingSeparator(files::FullPath(path));
}

std::string FitDirectoryText(const std::string& directory, int cells) {
  if (static_cast<int>(directory.size()) <= cells) return directory;
  if (cells <= 3) return directory.substr(directory.size() - cells);
  return "..." + directory.substr(directory.size() - (cells - 3));
}

TypedFileName SplitTypedFileName(const std::string& text, const std::string& currentDirectory,
                                 const std::string& currentBaseName) {
  files::PathParts parts = files::SplitPath(text);
  TypedFileName result{parts.directory, parts.name};
  const bool sameDirectory = EqualNoCase(result.directory, currentDirectory);
  const bool sameName = !result.baseName.empty() && EqualNoCase(result.baseName, currentBaseName);
  if (sameDirectory)
    result.directory = currentDirectory;
  else
    result.directory = files::ResolvePath(result.directory);
  // A match keeps its full length, even in another directory: "HOUSEHOLDS" becomes the current
  // "households", while an unmatched "HOUSEPRICES" is cut to "HOUSEPRI".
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
    // Wildcards are refused because BaseNameExists and BaseNameAmbiguous build a search pattern
    // from the name. A space (32) passes.
    if (u < 32 || u > 126 || c == '*' || c == '?') return false;
  }
  return true;
}

bool BaseNameExists(const std::string& directory, const std::string& baseName) {
  std::vector<std::string> names;
  return files::ListNames(directory, baseName + ".*", names) && !names.empty();
}

bool BaseNameAmbiguous(const std::string& directory, const std::string& baseName) {
  std::vector<std::string> names;
  if (!files::ListNames(directory, baseName + ".*", names)) return false;
  // Each pair is compared once, extension included, so MINE.FMA and mine.txt do not clash.
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j)
      if (EqualNoCase(names[i], names[j])) return true;  // listed names differ
  return false;
}
