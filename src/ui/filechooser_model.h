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

// What became of reading a directory for the list.
enum class ChooserDirectory { Listed, Missing, Unreadable };

// The entries of a directory for files with the extension: first the entries
// matching "*.<extension>", then those without an extension and every other
// directory, each group in name order; never "." (nor ".." at the root); at
// most 108. A directory that is missing or cannot be read lists only "..", so
// that the user can walk back (nothing at the root); state tells which.
// With alsoExtension, its files are listed with the wanted ones (in one name
// order) and marked to be shown with their extension.
std::vector<ChooserEntry> ReadChooserList(const std::string& directory,
                                          const std::string& extension,
                                          const std::string& alsoExtension = "",
                                          ChooserDirectory* state = nullptr);

// A host name (UTF-8) in the characters of the screen's font, one byte per
// cell: each character as its code-page-437 code, "?" for one the font lacks
// and for every byte that is no UTF-8.
std::string ScreenName(const std::string& host);

// What the view shows of an entry when nothing limits it: its name without
// extension, or its extension when the name part is empty (".."), or name and
// extension for a file of the second extension; in screen characters.
std::string NaturalEntryName(const ChooserEntry& entry);
// What the view shows of each entry of a list, in list order, no two alike.
// A natural name of at most 8 characters is shown as it is, once: the first
// entry to have it keeps it. Every other entry (a longer name, or one whose
// natural name an earlier entry shows) gets a short form of its own: the
// start of its name, "~" and the smallest number that no entry shows
// ("my_sal~1", "my_sal~2"; "cl~1.csv" for a file shown with its extension).
std::vector<std::string> ShownEntryNames(const std::vector<ChooserEntry>& entries);
// Whether the shown form tells the entry's whole host name, the hidden
// extension of a wanted file aside.
bool ShowsWholeName(const ChooserEntry& entry, const std::string& shown);
// The entry's whole name as the row under the list shows it: the host name in
// screen characters, a directory with a final separator.
std::string WholeEntryName(const ChooserEntry& entry);
// A name cut for a row of `cells` cells: the whole name when it fits, else its
// start, "..." and its end (where dates, versions and the extension are).
std::string FitNameText(const std::string& name, int cells);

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
// dropped. A typed directory takes its host spelling where it exists (typed
// names are raised to upper case; the box shows the directory as it is on
// disk). A directory or name equal to the current one but for case (the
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
