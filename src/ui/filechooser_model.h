// The file chooser's model, apart from any drawing: the directory list, how an
// entry is shown, the cursor and scroll arithmetic of the three-column view,
// and the splitting of a typed "File as" name.
#pragma once

#include <string>
#include <vector>

constexpr int MaxChooserEntries = 108;
constexpr int ChooserColumns = 3;        // entries per row of the view
constexpr int ChooserShownEntries = 36;  // twelve rows of three
constexpr int ShownNameLimit = 8;        // cells inside the cursor frame
constexpr int TypedBaseNameLimit = 8;

struct ChooserEntry {
  std::string name;  // as on the host
  bool isDirectory = false;
  bool showExtension = false;  // a file of the second extension of a list
};

// The entries of a directory for files with the extension: first the entries
// matching "*.<extension>", then those without an extension and every other
// directory, each group in name order; never "." (nor ".." at the root); at
// most 108. An unreadable or missing directory gives an empty list.
// With alsoExtension, its files are listed with the wanted ones (in one name
// order) and marked to be shown with their extension.
std::vector<ChooserEntry> ReadChooserList(const std::string& directory,
                                          const std::string& extension,
                                          const std::string& alsoExtension = "");

// What the view shows of an entry: its name without extension, or its
// extension when the name part is empty (".."); names longer than 8 characters
// as their first 7 and "~".
std::string ShownEntryName(const ChooserEntry& entry);

// The name without its extension, as FileBaseName takes it.
std::string EntryBaseName(const ChooserEntry& entry);

// Cursor and first shown entry, both counted from 1.
struct ChooserView {
  int cursor = 1;
  int first = 1;
};
// Moves the cursor by delta entries (Left -1, Right +1, Up -3, Down +3),
// wrapping around the count of entries; when it leaves the shown entries the
// view moves by rows of three until it is shown again. Nothing happens for an
// empty list.
void MoveChooserCursor(ChooserView& view, int delta, int count);
// Cell offsets of entry i in the view: column (0, 10 or 20) and row (0..11).
int ShownColumnOffset(const ChooserView& view, int entry);
int ShownRowOffset(const ChooserView& view, int entry);

// The directory with a trailing separator, unless it is empty.
std::string WithTrailingSeparator(const std::string& directory);
// The full, normalised directory reached from directory by entering name
// (".." is the parent), with its trailing separator.
std::string EnterDirectory(const std::string& directory, const std::string& name);
// A directory text cut for a field of `cells` cells: the whole text when it
// fits, else "..." and its end, which names the deepest directories.
std::string FitDirectoryText(const std::string& directory, int cells);

// A typed "File as" text split into directory and base name; the extension is
// dropped. A directory or name equal to the current one but for case (the
// entry raises letters to upper case) keeps the current spelling: the host
// spelling offered back and accepted keeps naming the set that was loaded,
// also where other host names differ from it only by case. Any other name
// longer than 8 characters is cut to 8.
struct TypedFileName {
  std::string directory;
  std::string baseName;
  bool offeredName = false;  // directory and name are the current ones
};
TypedFileName SplitTypedFileName(const std::string& text, const std::string& currentDirectory,
                                 const std::string& currentBaseName);
// False for names no file should have: wildcards, control characters, bytes
// above 126, "." and "..".
bool IsUsableBaseName(const std::string& name);
// Whether any entry named directory + baseName + ".*" exists (any extension,
// any kind of entry: files, directories, devices, pipes, links).
bool BaseNameExists(const std::string& directory, const std::string& baseName);
// Whether two host entries named directory + baseName + ".*" differ only by
// case (Mine.FMA and MINE.FMA): a typed name cannot tell which one it means.
bool BaseNameAmbiguous(const std::string& directory, const std::string& baseName);
