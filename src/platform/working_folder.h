// The user's working folder: where the program starts when the environment
// asks for one (the desktop menu entry does), holding copies of the example
// data sets from the first start on, so that the first "Old" finds them and
// what the user saves lands in a folder of the user's own.
#pragma once

#include <string>

namespace platform {

// "default" asks for the user's standard working folder (the menu entry sets
// it so); any other value names the folder itself. Unset or empty: the
// program stays in the directory it was started in.
constexpr const char* WorkingFolderVariable = "NUMBRIX_FOLDER";
constexpr const char* StandardFolderWord = "default";
// The hidden file that tells a later start that the examples were copied.
constexpr const char* ExamplesCopiedMark = ".numbrix-examples";

// The user's standard working folder: NUMBRIX in the documents directory
// (XDG_DOCUMENTS_DIR of the user-dirs.dirs file, else ~/Documents when it
// exists), else numbrix in the data directory ($XDG_DATA_HOME, else
// ~/.local/share). Empty when HOME is not known.
std::string StandardWorkingFolder();

// Whether the environment asks for a working folder, and which: the
// standard one for "default" (empty when HOME is not known), else the
// variable's value.
bool WorkingFolderRequested();
std::string RequestedWorkingFolder();

enum class FolderOutcome {
  Ready,              // the current directory is the folder, examples in it
  ReadOnly,           // the current directory is the folder, but it takes no files
  Unavailable,        // the folder cannot be made or entered: the start directory stays
  ExamplesNotCopied,  // the current directory is the folder; some example is missing
};

// Makes the folder (and its parents) when it is not there, then, unless the
// mark says it was done before, copies every data file (.FMA, .TXT, .TEX,
// .CSV) of examplesDirectory into it that the folder does not hold yet
// (a file of the user's is never replaced, and a failed copy leaves nothing
// behind), marks that, and makes the folder the current directory.
// An empty folder name is Unavailable.
FolderOutcome EnterWorkingFolder(const std::string& folder, const std::string& examplesDirectory);

}  // namespace platform
