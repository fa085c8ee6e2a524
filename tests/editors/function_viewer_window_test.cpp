// Screen tests of the function viewer: what it shows at opening, check marks and Recompute,
// the CaseIDs of a term, Goto CaseID and its repeats, the empty function, and the listings.
#include "editors/function_viewer_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "editors/viewer_data.h"
#include "log/render_function.h"
#include "support/screen_test.h"
#include "ui/help_topics.h"

namespace zel {
namespace {

using testing_support::ScratchDir;
using testing_support::ViewerData;

// An entry is a CaseID, a comma, three conditions and the outcome. The 13 cases form four
// configurations, from which the figures below follow: outcome 0 occurs twice (B1, E2), 1 ten
// times and - once (E1).
const std::vector<std::string> kLines = {"A1,1 1 0 1",   "A2,1 1 0 1",  "A3,1 1 0 1",
                                         "A4,1 1 0 1",   "A5,1 1 0 1",  // 110: 5 ones
                                         "B1,0 0 1 0",   "B2,0 0 1 1",  "B3,0 0 1 1",    // 001: C
                                         "x123,1 0 1 1", "x12,1 0 1 1", "x512,1 0 1 1",  // 101
                                         "E1,0 0 0 -",   "E2,0 0 0 0"};                  // 000

// Runs the viewer on a scripted console: a test queues its keys, calls Run, then reads the screens
// collected in seen. The constructor builds the table and its five terms, so a test can still
// change the record before the viewer opens.
class FunctionViewerTest : public ScreenTest {
 protected:
  explicit FunctionViewerTest(bool case_ids = true)
      : table(dir, {"UNION", "WAGES", "LEFT", "STRIKE"}, kLines, case_ids) {
    // "11-" and "-10" both cover 110; "010" covers nothing; "0-1" covers 001; "1-1" 101.
    table.Term("11-", kLabelGroupFirst);
    // The two group labels come out on screen as brackets, "(11-" for the first term and "-10)"
    // for the last.
    table.Term("-10", kLabelGroupLast);
    table.Term("010");
    table.Term("0-1");
    table.Term("1-1");
  }
  // Runs the viewer over the keys given so far, then Alt-X.
  void Run() {
    Keys({keys::kAltX});
    EditorSettings settings;
    settings.help = [this](std::uint32_t topic) { topics.push_back(topic); };
    settings.output_name = &output_name;
    OpenFunctionViewer(console, table.data, settings);
  }
  // A screen is one string with 81 characters a row: 80 columns and a separator. Rows count from
  // 1, so row 3 starts at 2 * 81 = 162. Indexes into the result count from 0, so screen column 8
  // is index 7.
  std::string Row(std::size_t shot, int row) const {
    return seen.at(shot).substr(static_cast<std::size_t>(row - 1) * 81, 80);
  }
  std::string LastRow(int row) const { return Row(seen.size() - 1, row); }

  // Members are initialised in the order they are declared, and table is built from dir, so dir
  // has to stay above it.
  ScratchDir dir;
  ViewerData table;
  std::vector<std::uint32_t> topics;
  std::string output_name = "ZEL.OUT";
};

TEST_F(FunctionViewerTest, OpeningShowsEveryTermWithItsFigures) {
  Run();
  ASSERT_FALSE(seen.empty());
  const std::vector<std::string> expected = {
      "                           MINIMIZED FUNCTION SUMMARY                           ",
      "   Model: STRIKE = UNION + WAGES + LEFT                                         "};
  EXPECT_EQ(Row(0, 2), expected[0]);
  EXPECT_EQ(Row(0, 3), expected[1]);
  const std::string configs = " 0 Configs   Cases   1 Configs   Cases   - Configs   Cases";
  const std::string counts = "   N   %     N   %     N   %     N   %     N   %     N   %";
  EXPECT_EQ(Row(0, 6).substr(18, configs.size()), configs);
  EXPECT_EQ(Row(0, 7).substr(3, 3), "UWL");
  EXPECT_EQ(Row(0, 7).substr(18, counts.size()), counts);
  // Terms with their labels, check marks (column n + 5 = 8) and figures; two terms covering
  // the 5 cases of 110 each show 5; the Checked row counts them once.
  EXPECT_EQ(Row(0, 9).substr(2, 75),
            "(11- \xFB             0   0     0   0     1  33     5  50     0   0     0   0 ");
  EXPECT_EQ(Row(0, 10).substr(2, 75),
            " -10)\xFB             0   0     0   0     1  33     5  50     0   0     0   0 ");
  EXPECT_EQ(Row(0, 11).substr(2, 75),
            " 010 \xFB             0   0     0   0     0   0     0   0     0   0     0   0 ")
      << "a term of remainders only";
  EXPECT_EQ(Row(0, 12).substr(2, 75),
            " 0-1 \xFB             1  50     1  50     1  33     2  20     0   0     0   0 ")
      << "001 has a case with output 0 and two with 1: it counts under both";
  // Adding up the term rows would give 4 configurations and 15 cases with output 1. The two terms
  // on 110 share its 5 cases, so the union is 3 configurations and 5 + 2 + 3 = 10 cases.
  EXPECT_EQ(Row(0, 19).substr(2, 75),
            " Checked           1  50     1  50     3 100    10 100     0   0     0   0 ");
  // The percentages are shares of this row: 0-1 has 2 of 10 cases with output 1, hence 20. It also
  // takes in 000, which no term covers and which counts under both 0 and -, so the - columns are 1
  // here and 0 under Checked.
  EXPECT_EQ(Row(0, 20).substr(2, 75),
            " Total             2 100     2 100     3 100    10 100     1 100     1 100 ");
  EXPECT_EQ(Row(0, 25).substr(0, 79),
            "  Number of Truth Table Configurations and Raw Data Cases Implied by Each Term ");
  // The current line is bright, the summary rows in their own colour.
  const EditorColours colours = EditorColoursFor(false);
  EXPECT_EQ(terminal.AttributeAt(4, 9), colours.current_text);
  EXPECT_EQ(terminal.AttributeAt(4, 10), colours.line);
  EXPECT_EQ(terminal.AttributeAt(30, 19), colours.summary);
}

TEST_F(FunctionViewerTest, SpaceTogglesTheMarkAndRecomputeUsesOnlyCheckedTerms) {
  // Uncheck "0-1" (the fourth term): the mark goes at once, its numbers stay until redrawn.
  Keys({keys::kDown, keys::kDown, keys::kDown, ' ', keys::kAltR, ' '});
  Run();
  // The opening gives one screen and each of the six keys one more; Alt-X adds none. Screen 4
  // follows the first Space, 5 Alt-R and 6 the second Space.
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(Row(4, 12).substr(2, 30), " 0-1               1  50     1");
  EXPECT_EQ(Row(4, 19).substr(2, 40), " Checked           1  50     1  50     3");
  // After Recompute: its line without numbers, the Checked row of the other terms.
  EXPECT_EQ(Row(5, 12).substr(2, 75), std::string(" 0-1") + std::string(71, ' '));
  // Only 0-1 covers 001, so without it 110 and 101 remain: 2 of 3 configurations are 67 percent, 5
  // + 3 = 8 of 10 cases are 80, and the 0 columns drop to zero.
  EXPECT_EQ(Row(5, 19).substr(2, 75),
            " Checked           0   0     0   0     2  67     8  80     0   0     0   0 ");
  // Space again: the mark is back, the numbers come with the next drawing.
  EXPECT_EQ(Row(6, 12).substr(2, 75), std::string(" 0-1 \xFB") + std::string(69, ' '));
}

TEST_F(FunctionViewerTest, TheRecomputedRowStaysWhenTheScreenIsDrawnAgain) {
  for (int k = 0; k < 5; ++k) Keys({' ', keys::kDown});
  // F1 and Up come after Recompute so that the last screen, the one checked, is a later drawing
  // than the one Alt-R made.
  Keys({keys::kAltR, keys::kF1, keys::kUp});
  Run();
  EXPECT_EQ(topics, (std::vector<std::uint32_t>{kHelpFunctionViewer}));
  EXPECT_EQ(LastRow(19).substr(2, 75),
            " Checked           0   0     0   0     0   0     0   0     0   0     0   0 ")
      << "unchecking every term and recomputing gives zeros, also after F1";
}

TEST_F(FunctionViewerTest, ADoubleClickOnARowTogglesIt) {
  terminal.AddDoubleClick(10, 11);
  Run();
  EXPECT_EQ(LastRow(11)[7], ' ') << "the third row, made current by the first click";
  // Row 9 was current at opening and must keep its mark, which shows that the line moved before
  // the toggle. 0xFB is negative where char is signed, so the cast is needed for the comparison.
  EXPECT_EQ(static_cast<unsigned char>(LastRow(9)[7]), 0xFB);
}

TEST_F(FunctionViewerTest, TheCaseIdsOfATermWithItsConfigurationHeaders) {
  Keys({keys::kAltI});
  // Esc closes the first browser, two Downs lead to 010, and Enter takes away the message Alt-I
  // brings there.
  Keys({keys::kEsc, keys::kDown, keys::kDown, keys::kAltI, keys::kEnter});
  Run();
  const int browser = FirstSeen("<CaseIds for 11-");
  ASSERT_GE(browser, 0) << AllSeen();
  const std::string& shot = seen[static_cast<std::size_t>(browser)];
  // 1101 is the configuration 110 followed by its output 1; its two terms are 11- and -10.
  EXPECT_NE(shot.find(" Configuration: 1101   Covered By: 2 Function Terms "), std::string::npos);
  EXPECT_NE(shot.find(" A1          =1  A2          =1  A3          =1  A4          =1 "),
            std::string::npos);
  EXPECT_NE(shot.find(" A5          =1 "), std::string::npos);
  EXPECT_TRUE(Saw(" This Term Does Not Imply Any CaseIDs. ")) << "010 covers no case";
}

TEST_F(FunctionViewerTest, GotoCaseIdFindsTheTermAndShiftUpSearchesBack) {
  // Exact "x12" is in 101 (term "1-1", the last); Esc closes the browser; Shift-Up searches
  // backward from there and finds nothing.
  Keys({keys::kAltG});
  Type("x12");
  // The forward search passes over four terms, as only 1-1 covers 101. The found term becomes the
  // current one, so Shift-Up starts from there; Enter closes its message.
  Keys({keys::kAltO, keys::kEsc, keys::kShiftUp, keys::kEnter});
  Run();
  const int browser = FirstSeen("<CaseIds for 1-1");
  ASSERT_GE(browser, 0) << AllSeen();
  EXPECT_NE(seen[static_cast<std::size_t>(browser)].find("x12         =1"), std::string::npos);
  EXPECT_EQ(static_cast<unsigned char>(Row(static_cast<std::size_t>(browser), 16)[78]), 254)
      << "the scroll bar is at the last line";
  EXPECT_TRUE(Saw(" Cannot Find CaseID: x12 "));
}

TEST_F(FunctionViewerTest, GotoCaseIdFindsTheCursorsOwnTermThenShiftDownGoesOn) {
  // Alt-I on the first term "11-" lists A1..A5; Goto A3 from there finds that very term, and
  // Shift-Down finds the next term that implies A3 ("-10").
  Keys({keys::kAltG});
  Type("A3");
  // The first Shift-Down reaches -10, the other term on 110. The second finds nothing, since 010,
  // 0-1 and 1-1 do not cover that configuration.
  Keys({keys::kAltO, keys::kEsc, keys::kShiftDown, keys::kEsc, keys::kShiftDown, keys::kEnter});
  Run();
  std::vector<std::string> titles;
  for (const std::string& screen : seen) {
    const std::size_t at = screen.find("<CaseIds for ");
    // The prefix has 13 characters and a term 3, so 16 take in both.
    if (at != std::string::npos) titles.push_back(screen.substr(at, 16));
  }
  // A browser may stand on several screens in a row; unique drops neighbouring repeats and keeps
  // the order in which the terms were visited.
  titles.erase(std::unique(titles.begin(), titles.end()), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"<CaseIds for 11-", "<CaseIds for -10"}));
  EXPECT_TRUE(Saw(" Cannot Find CaseID: A3 ")) << "no term after -10 implies A3";
}

TEST_F(FunctionViewerTest, GotoCaseIdFindsACaseIdOfTheOnlyTerm) {
  // The one term left is both the current and the last, so a search that began after the current
  // term would have nowhere to look.
  table.record.terms.clear();
  table.Term("1-1");
  Keys({keys::kAltG});
  Type("x12");
  Keys({keys::kAltO, keys::kEsc});
  Run();
  EXPECT_TRUE(Saw("<CaseIds for 1-1")) << AllSeen();
  EXPECT_FALSE(Saw("Cannot Find CaseID"));
}

TEST_F(FunctionViewerTest, SearchesThatFindNothing) {
  struct Case {
    std::string key;
    std::vector<KeyCode> settings;
  };
  const std::vector<Case> cases = {
      {"zz", {}},
      {"Covered", {keys::kAltP}},  // only in header blocks, which are not searched
      {"a1", {keys::kAltS}},       // Case Sensitive: "A1" is not "a1"
      {"x1", {}},                  // Exact: x12 and x123 are not x1
  };
  for (const Case& c : cases) {
    // Run adds to this list and the checks search the whole of it, so screens of an earlier case
    // must not remain.
    seen.clear();
    Keys({keys::kAltG});  // a new viewer: the field starts empty
    Type(c.key);
    Keys(c.settings);
    Keys({keys::kAltO, keys::kEnter});
    Run();
    EXPECT_TRUE(Saw(" Cannot Find CaseID: " + c.key + " ")) << c.key;
    EXPECT_EQ(FirstSeen("<CaseIds for"), -1) << c.key;
  }
}

TEST_F(FunctionViewerTest, PartialAndIgnoreFindMore) {
  Keys({keys::kAltG});
  Type("X1");
  // X1 is only the start of x12 and x123, so Partial is needed. The capital letter matches because
  // case is ignored unless Alt-S is pressed.
  Keys({keys::kAltP, keys::kAltO, keys::kEsc});
  Run();
  EXPECT_TRUE(Saw("<CaseIds for 1-1"));
}

class FunctionViewerWithoutCaseIdsTest : public FunctionViewerTest {
 protected:
  FunctionViewerWithoutCaseIdsTest() : FunctionViewerTest(false) {}
};

TEST_F(FunctionViewerWithoutCaseIdsTest, CaseIdCommandsSayThereAreNone) {
  // Alt-I and Alt-G each bring the box, which Enter closes. Shift-Down follows with no search made
  // and must bring none, so the count is 2 and not 3.
  Keys({keys::kAltI, keys::kEnter, keys::kAltG, keys::kEnter, keys::kShiftDown});
  Run();
  int boxes = 0;
  for (const std::string& shot : seen) {
    if (shot.find(" The Data File for this Function does ") != std::string::npos) ++boxes;
  }
  EXPECT_EQ(boxes, 2);
  EXPECT_FALSE(Saw("GOTO CASEID"));
}

TEST_F(FunctionViewerTest, AFunctionWithoutTermsOpensEmptyAndSaysSo) {
  table.record.terms.clear();
  Keys({' ', keys::kAltI, keys::kAltG, keys::kShiftDown, keys::kAltR});
  Run();
  EXPECT_TRUE(Saw("This function has no terms"));
  EXPECT_FALSE(Saw("GOTO CASEID"));
  EXPECT_FALSE(Saw(" Error "));
  EXPECT_EQ(LastRow(19).substr(2, 40), " Checked           0   0     0   0     0");
}

TEST_F(FunctionViewerTest, TwelveLongNamesStayInTheTwoModelRows) {
  ScratchDir wide_dir;
  std::vector<std::string> names;
  // Twelve names of eight characters with their plus signs need 12 * 8 + 11 * 3 = 129 characters.
  // That does not fit, and the second row ends in three dots after the tenth name.
  for (int i = 0; i < 12; ++i) names.push_back("VARIABL" + std::string(1, char('A' + i)));
  names.push_back("OUTCOMES");
  ViewerData wide(wide_dir, names,
                  {"C1,1 1 1 1 1 1 1 1 1 1 1 1 1", "C2,0 0 0 0 0 0 0 0 0 0 0 0 0"});
  wide.Term("111111111111");
  // The viewer is opened here on another table and not through Run, so Alt-X has to be queued by
  // hand.
  Keys({keys::kAltX});
  OpenFunctionViewer(console, wide.data, {});
  EXPECT_EQ(Row(0, 3).substr(0, 11), "   Model: O");
  EXPECT_EQ(Row(0, 4).substr(10, 61),
            "VARIABLF + VARIABLG + VARIABLH + VARIABLI + VARIABLJ + ...   ");
  EXPECT_EQ(static_cast<unsigned char>(Row(0, 5)[1]), 218) << "the box is not overwritten";
  EXPECT_EQ(static_cast<unsigned char>(Row(0, 9)[16]), 0xFB) << "the check mark at n + 5 = 17";
  EXPECT_EQ(Row(0, 9).substr(37, 5), "    1") << "one configuration with output 1";
}

TEST_F(FunctionViewerTest, TheMenusGiveTheCommands) {
  // File menu, Which File (first item); then Edit menu via "/" and Right; Esc.
  Keys({keys::kAltF, keys::kEnter, keys::kEnter, '/', keys::kRight, keys::kEsc});
  terminal.AddClick(18, 1);  // Edit
  Keys({keys::kEsc});
  Run();
  EXPECT_TRUE(Saw("Describe the Data File for this Minimized Function"));
  EXPECT_TRUE(Saw("Current Data File"));
  EXPECT_TRUE(Saw(" view CaseIDs    "));
  EXPECT_TRUE(Saw("View CaseIDs for Current Term"));
}

class FunctionViewerListingTest : public FunctionViewerTest {
 protected:
  void SetUp() override {
    log_lines = RenderFunctionLines(table.record, 1, {});
    // An iterator into log_lines, so it is set after the assignment that fills the list, and
    // log_lines is a member so that it lives through each Run.
    table.record.header_line = log_lines.begin();
    output_name = dir.File("OUT.TXT");
  }
  // Alt-S, Ok in Save Output (All, Replace), then `choice` in "Your Choice"; the file's lines
  // after the header line.
  std::vector<std::string> Save(const std::vector<KeyCode>& choice, bool screen = false) {
    // A test may call Save several times. With the old file gone, the lines read below can only
    // come from this run, and a run that writes nothing leaves no file.
    std::remove(output_name.c_str());
    Keys({keys::kAltS});
    // The second Alt-S is pressed inside the dialog and chooses Screen in place of All.
    if (screen) Keys({keys::kAltS});
    Keys({keys::kAltO});
    Keys(choice);
    Run();
    std::ifstream in(output_name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Without a file there are no lines, and erasing the first element of an empty vector is
    // undefined.
    if (!lines.empty()) {
      EXPECT_EQ(lines[0].substr(0, 10), "ZEL 3.0   ") << "the header line";
      lines.erase(lines.begin());
    }
    return lines;
  }
  DisplayLines log_lines;
};

bool Has(const std::vector<std::string>& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST_F(FunctionViewerListingTest, EveryItemWritesItsSection) {
  const std::vector<std::string> all = Save({keys::kAltO});
  const std::vector<std::string> start = {"",
                                          "MINIMIZED FUNCTION SOURCE",
                                          "",
                                          "Minimized Truth Table #1",
                                          "File: CASES.ZVN",
                                          "Model: STRIKE = UNION + WAGES + LEFT",
                                          "Outputs Minimized: 1",
                                          "Method: Quine-McCluskey (Minimal)"};
  ASSERT_GE(all.size(), start.size());
  EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 8), start);
  EXPECT_TRUE(Has(all, "  UNION WAGES +")) << "the whole function with item 1";
  EXPECT_TRUE(
      Has(all, " NUMBER OF TRUTH TABLE CONFIGURATIONS AND RAW DATA CASES IMPLIED BY EACH TERM"));
  EXPECT_TRUE(Has(all, "     LEFT"));
  const std::string plain_rule =
      " +----------------------------------------------------------------------------+ ";
  EXPECT_TRUE(Has(all, plain_rule)) << "box lines as plain text";
  // The file has a blank where the screen shows the check mark; the figures are those of the
  // screen.
  EXPECT_TRUE(
      Has(all, "   0-1               1  50     1  50     1  33     2  20     0   0     0   0    "));
  EXPECT_TRUE(
      Has(all, " | Checked           1  50     1  50     3 100    10 100     0   0     0   0  | "));
  // N counts cases whatever their outcome: B1 with 0, B2 and B3 with 1. These opposite outcomes
  // are why 001 has a C after it below.
  EXPECT_TRUE(Has(all, " CaseIds for: 0-1   (N = 3)"));
  EXPECT_TRUE(Has(all, "   Configuration: 001C   Covered By: 1 Function Term"));
  EXPECT_TRUE(Has(all, "   x123        =1  x12         =1  x512        =1"));
  EXPECT_TRUE(Has(all, " CaseIds for: 010   (N = 0)"));
  // The fit table after the table of frequencies: 010 covers no case.
  EXPECT_TRUE(Has(all, "Outcome: STRIKE = 1   Cases: 12, 10 with the Outcome"));
  // Consistency is a share of the term's own cases, and with none there is nothing to divide by,
  // hence the dash. The Outcome line above has 12 cases and not 13 because E1 has no outcome.
  EXPECT_TRUE(Has(all, "010                 0            -         0.000            0.000"));

  // Item by item: Space clears the item under the highlight, Down moves on.
  struct Case {
    std::vector<KeyCode> keys;
    bool whole_source, table, case_ids;
  };
  // The three items start marked. In the second case items 2 and 3 are cleared, which leaves the
  // source; in the third, 1 and 3, which leaves the table.
  const std::vector<Case> cases = {
      {{' ', keys::kAltO}, false, true, true},
      {{keys::kDown, ' ', keys::kDown, ' ', keys::kAltO}, true, false, false},
      {{' ', keys::kDown, keys::kDown, ' ', keys::kAltO}, false, true, false},
      {{' ', keys::kDown, ' ', keys::kAltO}, false, false, true},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = Save(c.keys);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), start)
        << "the source title and descriptive lines are always written";
    EXPECT_EQ(Has(lines, "  UNION WAGES +"), c.whole_source);
    EXPECT_EQ(Has(lines, "MINIMIZED FUNCTION SUMMARY"), c.table);
    EXPECT_EQ(Has(lines, "FIT: CONSISTENCY AND COVERAGE"), c.table) << "the fit with the table";
    EXPECT_EQ(Has(lines, "CASEIDS FOR THE MINIMIZED FUNCTION"), c.case_ids);
  }
}

// The saved CaseIDs section against the data file read plainly: under each term, "N =" and
// the CaseIDs are exactly the cases whose values the term covers.
TEST_F(FunctionViewerListingTest, TheCaseIdsSectionHoldsExactlyTheCoveredCases) {
  // Clears items 1 and 2, so only the CaseIDs section follows the source lines.
  const std::vector<std::string> lines = Save({' ', keys::kDown, ' ', keys::kAltO});
  std::map<std::string, std::multiset<std::string>> listed;
  std::map<std::string, std::size_t> n_of;
  // Stays empty until the first term heading, which keeps the source lines from being read as
  // CaseIDs.
  std::string term;
  for (const std::string& line : lines) {
    const std::string prefix = " CaseIds for: ";
    if (line.rfind(prefix, 0) == 0) {
      const std::size_t end = line.find("   (N = ");
      ASSERT_NE(end, std::string::npos) << line;
      term = line.substr(prefix.size(), end - prefix.size());
      // The text found at end is 8 characters long, so the number starts at end + 8, and stoul
      // stops at the bracket.
      n_of[term] = std::stoul(line.substr(end + 8));
      // Makes an entry even if no CaseID follows, so a term such as 010 still counts as listed.
      listed[term];
    } else if (!term.empty() && line.rfind("   ", 0) == 0 &&
               line.rfind("   Configuration: ", 0) != 0) {
      // Entries of 14 characters (CaseID in 12, "=", code) two blanks apart.
      for (std::size_t at = 3; at + 14 <= line.size(); at += 16) {
        std::string id = line.substr(at, 12);
        // CaseIDs are padded to 12 characters; x12 loses nine blanks here so that it can equal the
        // name in the data.
        id.erase(id.find_last_not_of(' ') + 1);
        listed[term].insert(id);
      }
    }
  }
  std::size_t terms = 0;
  for (const Term& t : table.record.terms) {
    std::multiset<std::string> expected;
    for (const std::string& data_line : kLines) {
      const std::string id = data_line.substr(0, data_line.find(','));
      const std::string values = data_line.substr(data_line.find(',') + 1);
      bool covered = true;
      for (std::size_t i = 0; i < t.text.size(); ++i) {
        // The values stand one blank apart, so value i is at 2 * i. For B1, "0 0 1 0", the term
        // 0-1 compares index 0 with 0 and index 4 with 1, so the case is covered. The outcome at
        // index 6 is not looked at. A dash on either side fits.
        const char v = values[2 * i];
        if (t.text[i] != '-' && v != '-' && v != t.text[i]) covered = false;
      }
      if (covered) expected.insert(id);
    }
    // Has to come first: listed[t.text] in the next check would create a missing entry and hide
    // the gap.
    ASSERT_EQ(listed.count(t.text), 1u) << t.text;
    EXPECT_EQ(listed[t.text], expected) << t.text;
    EXPECT_EQ(n_of[t.text], expected.size()) << t.text;
    ++terms;
  }
  EXPECT_EQ(listed.size(), terms);
}

TEST_F(FunctionViewerTest, ShiftUpLeavesBackwardForTheNextDialogAndCancelKeepsTheSearch) {
  // Find x12 forward (the last term), Esc the browser; Shift-Up finds nothing before it. The
  // next dialog shows the CaseID and Backward; Cancel there keeps both for Shift-Down.
  Keys({keys::kAltG});
  Type("x12");
  Keys({keys::kAltO, keys::kEsc, keys::kShiftUp, keys::kEnter, keys::kAltG});
  // Ctrl-PgUp goes to the first term so that 1-1 lies ahead again, and Shift-Down then searches
  // forward although the dialog showed Backward.
  Keys({keys::kAltC, keys::kCtrlPgUp, keys::kShiftDown, keys::kEsc});
  Run();
  const int dialog = FirstSeen(" Cannot Find CaseID: x12 ");
  ASSERT_GE(dialog, 0) << AllSeen();
  int shown = -1;
  // Starts at the message, since the dialog of the first Alt-G is on earlier screens and was drawn
  // before Shift-Up changed the direction.
  for (std::size_t k = static_cast<std::size_t>(dialog); k < seen.size(); ++k) {
    if (seen[k].find("GOTO CASEID") != std::string::npos) {
      shown = static_cast<int>(k);
      break;
    }
  }
  ASSERT_GE(shown, 0) << AllSeen();
  const std::string& box = seen[static_cast<std::size_t>(shown)];
  EXPECT_NE(box.find("CaseID: x12"), std::string::npos) << box;
  EXPECT_NE(box.find("(\x07) Backward"), std::string::npos) << box;
  bool found_again = false;
  // The first search showed the same browser on earlier screens, so only those from the second
  // dialog on count.
  for (std::size_t k = static_cast<std::size_t>(shown); k < seen.size(); ++k) {
    if (seen[k].find("<CaseIds for 1-1") != std::string::npos) found_again = true;
  }
  EXPECT_TRUE(found_again) << "Shift-Down from the first term searches forward again";
}

TEST_F(FunctionViewerListingTest, NothingMarkedOrCancelWritesNothing) {
  for (const std::vector<KeyCode>& keys :
       {std::vector<KeyCode>{' ', keys::kDown, ' ', keys::kDown, ' ', keys::kAltO},
        std::vector<KeyCode>{keys::kAltC}}) {
    EXPECT_TRUE(Save(keys).empty());
    // Save also returns nothing for a file that holds just its header line, so the file itself is
    // looked for.
    std::ifstream in(output_name);
    EXPECT_FALSE(in.good()) << "no file is made";
  }
  EXPECT_EQ(output_name, dir.File("OUT.TXT")) << "the name used goes back to the program";
}

TEST_F(FunctionViewerListingTest, ScreenWritesTheHeaderAndTheBox) {
  const std::vector<std::string> lines = Save({keys::kAltO}, true);
  // Save has taken off the header line. Left are 4 lines of description, 17 rows of the box and a
  // closing blank line.
  ASSERT_EQ(lines.size(), 4u + 17u + 1u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "File : CASES.ZVN");
  EXPECT_EQ(lines[2], "Model: STRIKE = UNION + WAGES + LEFT");
  EXPECT_EQ(lines[5].substr(0, 30), " |                 0 Configs  ");
  EXPECT_EQ(lines[21], "");
}

TEST_F(FunctionViewerListingTest, ATableWithoutCaseIdsOffersTwoItems) {
  ScratchDir plain_dir;
  ViewerData plain(plain_dir, {"A", "B", "OUT"}, {"1 1 1", "0 0 0"}, false);
  plain.Term("1-");
  Keys({keys::kAltS, keys::kAltO, keys::kAltO, keys::kAltX});
  EditorSettings settings;
  settings.output_name = &output_name;
  // Built here and not through Run, because the chosen items are asked for after the viewer has
  // closed.
  FunctionViewer viewer(console, plain.data, settings);
  viewer.Run();
  // Both items on offer start marked and are accepted as they stand; the bit for CaseIDs must not
  // be among them.
  EXPECT_EQ(viewer.ChosenOutputItems(), kOutputItemSource | kOutputItemTable);
  EXPECT_FALSE(Saw("CaseIDs Implied by Each Function Term"));
}

}  // namespace
}  // namespace zel
