// tools/run, the one command README gives a new user: it builds the program
// and the print viewer that README sends the user to, then starts the
// program. Run here on a copy of the tools, with cmake, dpkg-query and the
// built program replaced by small scripts that write down how they were
// called, so nothing is installed or built for real.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/play.h"

namespace {

namespace fs = std::filesystem;

void WriteScript(const play::TempDir& dir, const std::string& name, const std::string& body) {
  dir.Write(name, "#!/bin/sh\n" + body);
  chmod(dir.File(name).c_str(), 0755);
}

TEST(RunScript, BuildsTheProgramAndThePrintViewerThenStartsTheProgram) {
  play::TempDir tree;
  fs::create_directories(tree.File("tools"));
  fs::create_directories(tree.File("bin"));
  fs::create_directories(tree.File("build"));
  for (const char* script : {"run", "setup.sh"})
    fs::copy_file(fs::path(NUMBRIX_SOURCE_DIR) / "tools" / script, tree.File("tools/") + script);
  // Every package counts as installed; cmake only notes its arguments.
  WriteScript(tree, "bin/dpkg-query", "echo 'install ok installed'\n");
  WriteScript(tree, "bin/cmake", "echo \"$*\" >> '" + tree.File("cmake.log") + "'\n");
  WriteScript(tree, "build/numbrix", "echo started > '" + tree.File("started") + "'\n");

  const std::string command = "PATH='" + tree.File("bin") + "':\"$PATH\" bash '" +
                              tree.File("tools/run") + "' > '" + tree.File("run.log") + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << tree.Read("run.log");

  const std::string calls = tree.Read("cmake.log");
  const std::size_t build = calls.find("--build ");
  ASSERT_NE(build, std::string::npos) << calls;
  const std::string buildLine = calls.substr(build, calls.find('\n', build) - build);
  const std::size_t targets = buildLine.find(" --target ");
  ASSERT_NE(targets, std::string::npos) << buildLine;
  const std::string named = " " + buildLine.substr(targets + 10) + " ";
  EXPECT_NE(named.find(" numbrix "), std::string::npos) << buildLine;
  EXPECT_NE(named.find(" numbrix-printview "), std::string::npos) << buildLine;
  EXPECT_EQ(tree.Read("started"), "started\n") << "the program is started after the build";
}

}  // namespace
