// Where an installed program keeps its shared files: beside the directory of
// the running executable, as ../share/numbrix (so an installation can be
// moved to another prefix and still find its guide and example data).
#pragma once

#include <string>

namespace platform {

// The directory of the running executable, without a final separator; empty
// when the host cannot tell.
std::string ProgramDirectory();

// The shared-data directory of an installation of the running program
// (ProgramDirectory() + "/../share/numbrix", normalised), with a final
// separator; empty when there is none.
std::string InstalledDataDirectory();

// The example data sets that come with the program: the installation's
// data/ directory, or, for a program run from the build tree, the sources'
// data/; with a final separator, empty when neither is there.
std::string ExampleDataDirectory();

}  // namespace platform
