// Choosing files: the directory browser that picks a file of one extension,
// and the "File as" box that names a file to write. Both work on one current
// directory and base name, so a name chosen for reading is offered again for
// writing. Callers append their own extension: FileDirectory + FileBaseName +
// ".FMA".
#pragma once

#include <cstdint>
#include <string>

// The directory part of every file name the program builds; empty = the
// current directory, otherwise it ends with the host's separator.
extern std::string FileDirectory;
// The name without extension of the last chosen or typed file. A typed name
// keeps at most 8 characters; a longer host name chosen in the browser is kept
// whole, so that the file it names still opens.
extern std::string FileBaseName;

// Once at program start: the current directory, no name.
void InitFileChooser();

// The browser for files with the given extension (at most 3 characters). On a
// choice FileBaseName (and maybe FileDirectory) is set and MessageNumber is 0;
// on Esc MessageNumber 12 (silent); 38 when the box cannot be opened.
void ChooseFile(const std::string& extension);
// The same browser listing the files of a second extension too, each shown
// with its extension (the data menus' "Old": ".FMA" and ".CSV").
void ChooseFile(const std::string& extension, const std::string& alsoExtension);
// The extension of the file last chosen in the browser, without its dot and
// as the host spells it ("FMA", "csv"); empty for a name without one.
extern std::string FileChosenExtension;

// The "File as" box. MessageNumber afterwards: 0 with FileDirectory and
// FileBaseName set from the typed name; 12 nothing typed; 10 the user declined
// to replace an existing file; 14 a name no file can have (wildcards, control
// characters); 38 the box cannot be opened.
void FileAs();
// The "File as" box alone: opens it over ScreenWindow 2 and edits text in its
// field with EditLine (MessageNumber 12 when nothing is typed). The box stays
// open for a question about the name; the caller closes it with ClosePopup(2).
// False, with MessageNumber 38, when the box cannot be opened.
bool EditInFileAsBox(std::string& text, bool upperCase);

// Free bytes on the file system of FileDirectory (the current one when empty).
// When the host cannot tell, a large number: the write itself then reports.
int64_t FreeDiskSpace();
