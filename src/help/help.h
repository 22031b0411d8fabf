// Help: the documentation file read into the text-list viewer. The file is
// named after the topic with ".DOC" and looked for in the directory named by
// the environment variable MUDRAK, then in the file chooser's directory, then
// in the copy installed with the program.
#pragma once

#include <string>
#include <vector>

constexpr const char* DocumentationVariable = "MUDRAK";
constexpr int DocumentationLineLimit = 255;

// Once at program start (text lists to window 2, nothing to search for).
void InitHelp();

// The directory of MUDRAK with a separator at its end; empty when the variable
// is missing or empty.
std::string DocumentationDirectory();
// The places the topic's file is looked for, in order.
std::vector<std::string> DocumentationCandidates(const std::string& topic);

// Reads a text file line by line into the list being built: the first 255
// characters of each line (tabs expanded to columns of 8), the rest of a longer
// line skipped; a Ctrl-Z ends the text. Stops early when the list is full.
// False when the file is not a readable regular file.
bool AddDocumentLines(const std::string& path);

// Loads and browses the topic's documentation ("NUMBRIX" from every menu);
// the caller redraws its screen afterwards. A missing file shows "Documentation
// not found" under the title.
void ShowHelp(const std::string& topic);
