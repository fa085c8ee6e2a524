// Every include of src/ keeps to the layers written down in src/LAYERS.md.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "layout/include_rules.h"
#include "support/file_contents.h"

namespace zel::layout {
namespace {

using testing_support::FileContents;

// ZEL_FIXTURES_DIR must sit two folders below the one that holds src/, because the path climbs two
// levels from it.
const std::filesystem::path kSourceDir =
    std::filesystem::path(ZEL_FIXTURES_DIR) / ".." / ".." / "src";

// Each test parses the table afresh, so all but the last check the rules as LAYERS.md states them
// now.
IncludeRules TreeRules() { return ReadIncludeRules(FileContents(kSourceDir / "LAYERS.md")); }

TEST(Layering, TheRulesTableIsReadWithEveryFolderOfTheTree) {
  const IncludeRules rules = TreeRules();
  // Stops here when nothing was read, since otherwise each folder below would report a missing row
  // and hide the real cause.
  ASSERT_FALSE(rules.may_include.empty()) << "no rules table in src/LAYERS.md";
  // Looks only at the direct children of src/, and in one direction: a folder without a row fails,
  // while a row without a folder passes.
  for (const auto& entry : std::filesystem::directory_iterator(kSourceDir)) {
    if (!entry.is_directory()) continue;
    EXPECT_TRUE(rules.may_include.count(entry.path().filename().string()))
        << "src/" << entry.path().filename().string() << " has no row in src/LAYERS.md";
  }
  // The sets must be equal, so adding or removing a core folder in LAYERS.md needs the same change
  // here.
  EXPECT_EQ(rules.core_folders, (std::set<std::string>{"model", "data", "log", "truthtable",
                                                       "minimize", "algebra", "editors"}));
}

TEST(Layering, EveryIncludeOfTheTreeKeepsToTheRules) {
  const IncludeRules rules = TreeRules();
  // Violations are gathered into one text instead of failing one by one, so a single run lists
  // them all.
  std::string violations;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSourceDir)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    ++files;
    // CheckInclude expects paths such as "data/native_reader.cpp"; generic_string gives forward
    // slashes on Windows too.
    const std::string from = std::filesystem::relative(entry.path(), kSourceDir).generic_string();
    for (const std::string& to : QuotedIncludes(FileContents(entry.path())))
      if (auto why = CheckInclude(rules, from, to)) violations += *why + "\n";
  }
  // Without a lower bound the test would also pass when the walk finds no sources, as no files
  // means no violations.
  EXPECT_GT(files, 100);
  EXPECT_EQ(violations, "");
}

// The cases run against the real table, so an edit to a row of LAYERS.md can turn one of them
// around.
TEST(Layering, WrongIncludesAreFoundAndRightOnesPass) {
  const IncludeRules rules = TreeRules();
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  const Case cases[] = {
      {"data/native_reader.cpp", "model/function_record.h", true},
      {"data/native_reader.cpp", "log/log.h", false},                     // upward in the line
      {"model/term.cpp", "data/data_set.h", false},                       // the bottom stands alone
      {"minimize/prime_implicants.cpp", "widgets/message_box.h", false},  // core to widgets
      {"minimize/prime_implicants.cpp", "minimize/chart_window.h", false},  // core to screen
      {"minimize/chart_window.cpp", "widgets/message_box.h", true},         // a screen file may
      {"minimize/chart_window.cpp", "ui/list_window.h", true},
      {"truthtable/open_data_file_dialog.h", "app/settings_file.h", false},
      {"widgets/menu_bar.cpp", "ui/help_window.h", false},  // widgets stand on the terminal
      {"terminal/screen.cpp", "widgets/widget_drawing.h", false},
      {"app/main_loop.cpp", "editors/function_viewer_window.h", true},
      {"editors/function_viewer.cpp", "algebra/complement.h", true},
      {"algebra/complement.cpp", "editors/function_viewer.h", false},
      {"data/native_reader.cpp", "gtest/gtest.h", true},                    // not one of ours
      {"cli/minimize_command.cpp", "minimize/exact_minimization.h", true},  // on the core
      {"cli/minimize_command.cpp", "minimize/chart_window.h", false},       // never a screen
      {"cli/minimize_command.cpp", "widgets/message_box.h", false},
      {"cli/minimize_command.cpp", "app/settings_file.h", false},
      {"app/main.cpp", "cli/command_line_run.h", true},
      {"minimize/exact_minimization.cpp", "cli/command.h", false},
  };
  for (const Case& c : cases) {
    const auto why = CheckInclude(rules, c.from, c.to);
    // The reason is printed when an allowed include is refused; it is empty when a forbidden one
    // gets through.
    EXPECT_EQ(!why.has_value(), c.allowed) << c.from << " -> " << c.to << ": " << why.value_or("");
  }
}

TEST(Layering, ACoreFileOnTheScreenSideIsToldHowScreenFilesAreNamed) {
  const IncludeRules rules = TreeRules();
  // All three targets are on the screen side, the last by its *_dialog name alone, as editors is
  // itself a core folder.
  for (const char* to :
       {"widgets/message_box.h", "ui/list_window.h", "editors/goto_case_id_dialog.h"}) {
    const auto why = CheckInclude(rules, "editors/case_id_view.cpp", to);
    // Must be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(why.has_value()) << to;
    EXPECT_NE(why->find("named *_window, *_dialog or *_screen"), std::string::npos) << *why;
  }
  // Here both folders are core and the fault is the direction, so renaming the file would not help
  // and the message must not suggest it.
  const auto upward = CheckInclude(rules, "data/native_reader.cpp", "log/log.h");
  ASSERT_TRUE(upward.has_value());
  EXPECT_EQ(upward->find("_window"), std::string::npos) << *upward;
}

TEST(Layering, IncludesAreReadFromQuotedDirectivesOnly) {
  // The angle-bracket include and the comment that mentions the word are skipped; the indented
  // directive with a blank after # still counts.
  EXPECT_EQ(QuotedIncludes("#include <vector>\n#include \"model/term.h\"\n  # include "
                           "\"data/data_set.h\"\n// #include is a word\n"),
            (std::vector<std::string>{"model/term.h", "data/data_set.h"}));
}

}  // namespace
}  // namespace zel::layout
