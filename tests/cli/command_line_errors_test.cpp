// What goes wrong on the command line: usage errors (status 2), analyses that cannot be done
// (status 1). Each gives one clear message on standard error, nothing on standard output, and
// writes nothing: no output file, no settings file, no scratch file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "cli/cli_process.h"
#include "cli/command_line_run.h"
#include "support/scratch_dir.h"

namespace zel {
namespace {

using testing_support::RunZel;
using testing_support::ScratchDir;

// Runs the zel binary with command lines that must fail and checks status, streams and the files
// left in the directory. FilesIn gathers every path below a directory, subfolders included; the
// table test takes that set once and compares it after each run, so a file left by one case also
// fails the cases after it. RunZel deletes its two capture files before it returns, which keeps
// them out of the comparison. Paths are compared, not contents. Further tests cover an unreadable
// file, the help and version texts, and AsksForCommand, which is called directly without starting
// the program.
std::set<std::string> FilesIn(const std::string& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    names.insert(entry.path().string());
  }
  return names;
}

TEST(CommandLineErrors, EachIsOneClearMessageWithItsStatusAndNothingIsWritten) {
  ScratchDir dir;
  const std::string examples = std::string(ZEL_FIXTURES_DIR) + "/../../examples/";
  for (const char* name : {"STRIKES.ZVN", "STRIKES.ZDM"}) {
    std::filesystem::copy_file(examples + name, dir.File(name));
  }
  // A data matrix that is a pipe (opening it would wait for a writer), a file that is not
  // data, a directory.
  std::filesystem::copy_file(examples + "STRIKES.ZVN", dir.File("PIPE.ZVN"));
  ASSERT_EQ(mkfifo(dir.File("PIPE.ZDM").c_str(), 0600), 0);
  std::ofstream(dir.File("notes.dta")) << "These are my notes, not a Stata file.\n";
  std::filesystem::create_directory(dir.File("FOLDER.ZDM"));
  // The contents are those of STRIKES.ZDM, so the extension is all that sets this file apart from
  // one that other cases read.
  std::filesystem::copy_file(examples + "STRIKES.ZDM", dir.File("cases.xyz"));
  // Every case of outcome 1 lies in a contradictory configuration.
  std::ofstream(dir.File("contra.csv")) << "a,b,y\n1,0,1\n1,0,0\n0,0,0\n";

  // A status of 0 marks a run that must succeed; its message is then not looked at.
  struct Case {
    std::vector<std::string> arguments;
    int status;
    const char* message;  // a part of the message
  };
  const std::vector<std::string> strikes = {"STRIKES.ZDM", "--outcome", "STRIKE", "--conditions",
                                            "UNION-BOOM"};
  // Puts the extra arguments after a complete STRIKES command line, so that a failure comes from
  // what the case adds and not from a missing file, outcome or condition.
  auto truth_table = [&](std::vector<std::string> more) {
    std::vector<std::string> all = {"truth-table"};
    all.insert(all.end(), strikes.begin(), strikes.end());
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // Reuses the list above and swaps its first word: {"--seed", "abc"} becomes minimize STRIKES.ZDM
  // --outcome STRIKE --conditions UNION-BOOM --seed abc. The command must therefore stay the first
  // element in truth_table.
  auto minimize = [&](std::vector<std::string> more) {
    std::vector<std::string> all = truth_table(std::move(more));
    all[0] = "minimize";
    return all;
  };
  // File names are relative because RunZel changes to the scratch directory before it starts the
  // program. The row with --missing-dont-care is the one that must succeed, next to a --select-if
  // row that fails on its value.
  const Case cases[] = {
      // Usage errors.
      {{"frobnicate"}, 2, "unknown command \"frobnicate\""},
      {{"truth-table"}, 2, "FILE is required"},
      {{"truth-table", "STRIKES.ZDM", "--conditions", "UNION"}, 2, "--outcome is required"},
      {truth_table({"--bogus"}), 2, "--bogus"},
      {truth_table({"--format", "xml"}), 2, "--format"},
      {{"truth-table", "NONE.ZDM", "--outcome", "A", "--conditions", "B"},
       2,
       "no such file: NONE.ZDM"},
      {{"truth-table", "cases.xyz", "--outcome", "A", "--conditions", "B"}, 2, "--type"},
      {truth_table({"--type", "Parquet"}), 2, "unknown file type \"Parquet\""},
      {minimize({"--time-limit", "-1"}), 2, "--time-limit"},
      {minimize({"--seed", "abc"}), 2, "--seed"},
      {minimize({"--outputs", "X"}), 2, "\"X\" names no set of configurations"},
      {minimize({"--format", "csv"}), 2, "--format"},
      // Analyses that cannot be done.
      {{"truth-table", "STRIKES.ZDM", "--outcome", "STRIKE", "--conditions", "UNION NOPE"},
       1,
       "Cannot Find Variable: NOPE"},
      {truth_table({"--select-if", "UNION=5"}), 1, "Value Out of Range: 5"},
      {truth_table({"--select-if", "BOOM=1,UNION=0", "--missing-dont-care", "STRIKE"}), 0, ""},
      {{"truth-table", "PIPE.ZDM", "--outcome", "STRIKE", "--conditions", "UNION"},
       1,
       "It is a Device or a Pipe, not a File"},
      {{"truth-table", "notes.dta", "--outcome", "A", "--conditions", "B"},
       1,
       "Please be sure that this is a Stata Data File"},
      {{"truth-table", "FOLDER.ZDM", "--outcome", "A", "--conditions", "B"}, 1, "is a directory"},
      {minimize({"--outputs", "1", "--dont-cares", "0-CL"}), 1, "Uses ALL of the Configurations"},
      {{"minimize", "contra.csv", "--outcome", "Y", "--conditions", "A B", "--outputs", "1"},
       1,
       "No Configuration has the Output 1: its Cases lie in 1 Contradictory Configuration"},
      {minimize({"--outputs", "1", "--output", "missing/out.txt"}), 1,
       "cannot write missing/out.txt (directory not found)"},
  };
  // Has to come after the last fixture is made: a file added below this line would count as
  // written by the program.
  const std::set<std::string> before = FilesIn(dir.Dir());
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& argument : c.arguments) line += argument + " ";
    // Names the command line in every failure message, since all cases share the same
    // expectations.
    SCOPED_TRACE(line);
    // The settings file the run would find lies in the scratch folder (/D): it is never made.
    std::vector<std::string> arguments = {"/D" + dir.Dir()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto run = RunZel(arguments, dir.Dir());
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.status == 0) {
      // Success means a silent standard error and some output; what the table says is not checked
      // here.
      EXPECT_EQ(run.err, "");
      EXPECT_NE(run.out, "");
    } else {
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
      // Searching backwards from position 0 can match only at the start, so this asks for a
      // message that begins with the program's name.
      EXPECT_EQ(run.err.rfind("zel", 0), 0u) << run.err;
      EXPECT_EQ(run.err.back(), '\n');
      // A usage error ends with the hint to the help; a failure is one line.
      if (c.status == 2) {
        EXPECT_NE(run.err.find("--help' for the options."), std::string::npos) << run.err;
      } else {
        // The first newline must also be the last character: "zel: x\n" has 7 characters and its
        // newline at index 6. A second line would put the first newline earlier.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
      }
    }
    EXPECT_EQ(FilesIn(dir.Dir()), before);
  }
}

TEST(CommandLineErrors, AFileNoOneMayReadIsAReadError) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  ScratchDir dir;
  const std::string examples = std::string(ZEL_FIXTURES_DIR) + "/../../examples/";
  for (const char* name : {"STRIKES.ZVN", "STRIKES.ZDM"}) {
    std::filesystem::copy_file(examples + name, dir.File(name));
  }
  // The file still exists, so the answer must be the read error with status 1, not the usage error
  // with status 2 that a missing name gets.
  chmod(dir.File("STRIKES.ZDM").c_str(), 0);
  const auto run = RunZel(
      {"truth-table", "STRIKES.ZDM", "--outcome", "STRIKE", "--conditions", "UNION"}, dir.Dir());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("access denied"), std::string::npos) << run.err;
}

TEST(CommandLineErrors, HelpListsEveryOptionAndTheScreenSwitchesAloneStartNoCommand) {
  ScratchDir dir;
  const auto help = RunZel({"--help"}, dir.Dir());
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  // A new option is checked here once its name is added to this list; the failure message then
  // names the one not found.
  for (const char* option :
       {"truth-table", "minimize", "--outcome", "--conditions", "--missing-dont-care",
        "--select-if", "--type", "--case-ids", "--format", "--output", "--outputs", "--dont-cares",
        "--method", "--time-limit", "--seed", "--complement", "--assumptions", "Exit status"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  // Help wins over the required arguments: without FILE or --outcome the status is still 0, and
  // the text goes to standard output.
  const auto minimize = RunZel({"minimize", "--help"}, dir.Dir());
  EXPECT_EQ(minimize.status, 0);
  EXPECT_NE(minimize.out.find("--time-limit"), std::string::npos) << minimize.out;
  const auto version = RunZel({"--version"}, dir.Dir());
  // The whole output is compared, newline included, so a new version number has to be changed here
  // too.
  EXPECT_EQ(version.out, "ZEL 3.0\n");
}

TEST(CommandLineErrors, OnlyArgumentsBesidesTheScreenSwitchesAskForACommand) {
  // No arguments at all means the screen program, not a command.
  EXPECT_FALSE(AsksForCommand({}));
  // Switches with their value attached, such as /D with a folder, still count as screen switches.
  EXPECT_FALSE(AsksForCommand({"/B", "-t", "/D/home/me/", "/Hhelp"}));
  // One argument that is no screen switch is enough, wherever it stands. It need not be a known
  // command: a bare file name counts as well.
  EXPECT_TRUE(AsksForCommand({"/B", "truth-table"}));
  EXPECT_TRUE(AsksForCommand({"--help"}));
  EXPECT_TRUE(AsksForCommand({"DATA.ZDM"}));
}

}  // namespace
}  // namespace zel
