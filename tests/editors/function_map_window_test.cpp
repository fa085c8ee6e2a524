// Screen tests of the map window: the cells and labels where the user reads them, the chosen
// term's highlight and its line, the remainders the solution used, a configuration's cases on
// Enter and on a click, paging past eight conditions, both colour sets, and the listing.
#include "editors/function_map_window.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/configuration_list.h"
#include "editors/function_map_text.h"
#include "editors/viewer_data.h"
#include "log/render_function.h"
#include "support/screen_test.h"
#include "ui/help_topics.h"

namespace zel {
namespace {

using testing_support::ScratchDir;
using testing_support::ViewerData;

// By configuration number (A is bit 0): 0 is 0, 3 and 5 are 1, 4 is contradictory, the rest
// are remainders.
const std::vector<std::string> kLines = {"P1,1 1 0 1", "P2,1 1 0 1", "Q1,0 0 1 0",
                                         "Q2,0 0 1 1", "R1,1 0 1 1", "S1,0 0 0 0"};

class FunctionMapWindowTest : public ScreenTest {
 protected:
  FunctionMapWindowTest() : table(dir, {"A", "B", "C", "Y"}, kLines) {
    BuildOutputArray(table.data);
    table.Term("11-");  // 3 and the remainder 7
    table.Term("1-1");  // 5 and 7
    log_lines = RenderFunctionLines(table.record, 1, {});
    table.record.header_line = log_lines.begin();
  }
  FunctionMapWindow& Window() {
    if (!window) {
      FunctionMapSettings settings;
      settings.help = [this](std::uint32_t topic) { topics.push_back(topic); };
      settings.output_name = &output_name;
      window = std::make_unique<FunctionMapWindow>(console, table.data, settings);
    }
    window->Draw();
    return *window;
  }
  void Press(KeyCode key) {
    Window().HandleKey(key);
    window->Draw();
  }
  std::string ScreenRow(int row) const { return console.screen().ReadRow(row); }
  Attribute At(int column, int row) const { return console.screen().AttributeAt(column, row); }
  // The screen column of a cell's symbol: cells of four characters from column 4.
  static int CellColumn(int column) { return 5 + 4 * column; }

  ScratchDir dir;
  ViewerData table;
  DisplayLines log_lines;
  std::unique_ptr<FunctionMapWindow> window;
  std::vector<std::uint32_t> topics;
  std::string output_name = "ZEL.OUT";
};

TEST_F(FunctionMapWindowTest, OpeningShowsTheNamesLabelsAndCells) {
  Window();
  EXPECT_EQ(ScreenRow(1).substr(0, 33), " Map of Minimized Truth Table #1 ");
  EXPECT_EQ(ScreenRow(3).substr(0, 17), " B  0   0   1   1");
  EXPECT_EQ(ScreenRow(4).substr(0, 17), " C  0   1   1   0");
  EXPECT_EQ(ScreenRow(5).substr(0, 2), " A");
  EXPECT_EQ(ScreenRow(6).substr(0, 17), " 0  0   C   .   .");
  EXPECT_EQ(ScreenRow(7).substr(0, 17), " 1  .   1   L   1") << "7 is a remainder both terms use";
  EXPECT_EQ(ScreenRow(24).substr(0, 12), " All 2 Terms");
  EXPECT_EQ(ScreenRow(25).substr(1, kMapStatusText.size()), kMapStatusText);
}

TEST_F(FunctionMapWindowTest, EveryKindOfCellHasItsOwnColourInBothSets) {
  for (const bool monochrome : {false, true}) {
    console.SetMonochrome(monochrome);
    window.reset();
    Window();
    const MapColours colours = MapColoursFor(monochrome);
    // The cursor stands on the first cell; Tab to term 1 highlights 3 and 7 only.
    Press(keys::kTab);
    struct Case {
      int column, row;
      Attribute expected;
    };
    const Case cases[] = {
        {1, 6, colours.cell[static_cast<std::size_t>(MapCellKind::kContradictory)]},
        {2, 6, colours.cell[static_cast<std::size_t>(MapCellKind::kRemainder)]},
        {0, 7, colours.cell[static_cast<std::size_t>(MapCellKind::kRemainder)]},
        {1, 7, colours.cell[static_cast<std::size_t>(MapCellKind::kOne)]},
        {2, 7, colours.highlighted[5]},
        {3, 7, colours.highlighted[static_cast<std::size_t>(MapCellKind::kOne)]},
        {0, 6, colours.cursor},
    };
    for (const Case& c : cases) {
      EXPECT_EQ(At(CellColumn(c.column), c.row), c.expected)
          << "monochrome " << monochrome << " cell " << c.column << "," << c.row;
    }
  }
  // The two sets tell a one from a zero and a used remainder from a plain one.
  for (const bool monochrome : {false, true}) {
    const MapColours colours = MapColoursFor(monochrome);
    EXPECT_NE(colours.cell[0], colours.cell[1]);
    EXPECT_NE(colours.cell[4], colours.cell[5]);
    EXPECT_NE(colours.highlighted[0], colours.cursor);
  }
}

TEST_F(FunctionMapWindowTest, TabAndShiftTabGoThroughTheTermsAndAllTerms) {
  Window();
  Press(keys::kTab);
  EXPECT_EQ(window->ChosenTerm(), 0);
  EXPECT_EQ(ScreenRow(24).substr(0, 30), " Term 1 of 2: A B  (2 Cases)  ");
  EXPECT_EQ(ScreenRow(25).substr(0, 20), " A B  (2 Cases)     ");
  Press(keys::kTab);
  EXPECT_EQ(window->ChosenTerm(), 1);
  EXPECT_EQ(ScreenRow(24).substr(0, 28), " Term 2 of 2: A C  (1 Case) ");
  Press(keys::kTab);
  EXPECT_EQ(window->ChosenTerm(), FunctionMap::kAllTerms);
  EXPECT_EQ(ScreenRow(25).substr(0, 23), " All Terms: A B + A C  ");
  Press(keys::kShiftTab);
  EXPECT_EQ(window->ChosenTerm(), 1);
}

TEST_F(FunctionMapWindowTest, EnterAndAClickShowAConfigurationsCases) {
  Window();
  Press(keys::kRight);
  Press(keys::kEnter);
  EXPECT_EQ(ScreenRow(25).substr(0, 60),
            " Configuration 001  Output C  Cases by Outcome 0: 1  1: 1  -");
  // A click on the used remainder 111: the first term covering it, and what it is.
  terminal.AddClick(CellColumn(2), 7);
  Press(console.keyboard().ReadKey());
  EXPECT_EQ(window->CursorRow(), 1);
  EXPECT_EQ(window->CursorColumn(), 2);
  EXPECT_EQ(window->ChosenTerm(), 0);
  const std::string used = " Configuration 111  Remainder: No Case, Used by the Solution";
  EXPECT_EQ(ScreenRow(25).substr(0, used.size()), used);
  // Again on the same cell: the next term covering it.
  terminal.AddClick(CellColumn(2), 7);
  Press(console.keyboard().ReadKey());
  EXPECT_EQ(window->ChosenTerm(), 1);
  // The next key takes the message away.
  Press(keys::kDown);
  EXPECT_EQ(ScreenRow(25).substr(1, kMapStatusText.size()), kMapStatusText);
}

TEST_F(FunctionMapWindowTest, F1ShowsTheMapsHelpAndEscLeaves) {
  Keys({keys::kF1, keys::kEsc});
  Window().Run();
  EXPECT_EQ(topics, std::vector<std::uint32_t>{kHelpFunctionMap});
}

TEST_F(FunctionMapWindowTest, SaveWritesTheSourceAndTheMaps) {
  output_name = dir.File("MAP.OUT");
  Keys({keys::kAltS, keys::kAltO, keys::kAltO, keys::kEsc});
  Window().Run();
  std::ifstream in(output_name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_GT(lines.size(), 6u);
  EXPECT_EQ(lines[0].substr(0, 7), "ZEL 3.0");
  EXPECT_EQ(lines[2], "FUNCTION SOURCE");
  EXPECT_EQ(lines[4], "Minimized Truth Table #1");
  const std::vector<std::string> map = FunctionMapText(window->Map());
  const auto at = std::search(lines.begin(), lines.end(), map.begin(), map.end());
  EXPECT_NE(at, lines.end()) << "the maps as text";
}

TEST(FunctionMapWindowPages, PgDnAndPgUpGoThroughTheMapsPastEightConditions) {
  ScriptedTerminal terminal;
  Console console(terminal);
  FunctionRecord record;
  record.n = 10;
  record.configuration_mask = FullMask(10);
  for (int i = 0; i < 10; ++i)
    record.variable_names[static_cast<std::size_t>(i)] = "X" + std::to_string(i + 1);
  record.output_codes.assign(1u << 10, kOutputLogical);
  record.output_codes[1u << 8] = kOutputOne;  // X9=1 X10=0: the last map in Gray order
  DataSet data;
  data.truth_table = &record;
  FunctionMapWindow window(console, data, {});
  window.Draw();
  EXPECT_NE(console.screen().ReadRow(1).find("X9=0 X10=0"), std::string::npos);
  EXPECT_NE(console.screen().ReadRow(1).find("Map 1 of 4 "), std::string::npos);
  window.HandleKey(keys::kPgDn);
  window.Draw();
  EXPECT_EQ(window.Page(), 1);
  EXPECT_NE(console.screen().ReadRow(1).find("X9=0 X10=1"), std::string::npos);
  window.HandleKey(keys::kPgDn);
  window.Draw();
  EXPECT_NE(console.screen().ReadRow(1).find("X9=1 X10=1"), std::string::npos);
  window.HandleKey(keys::kPgUp);
  window.HandleKey(keys::kPgUp);
  window.HandleKey(keys::kPgUp);
  window.Draw();
  EXPECT_EQ(window.Page(), 3);
  EXPECT_NE(console.screen().ReadRow(1).find("X9=1 X10=0"), std::string::npos);
  // Sixteen rows of sixteen cells fit above row 24: cells of four from column 14, rows 8 to 23.
  EXPECT_EQ(window.Map().PlaceOf(1 << 8).page, 3);
  EXPECT_EQ(console.screen().ReadText(15, 8, 1), "1");
  EXPECT_EQ(console.screen().ReadText(15 + 4 * 15, 23, 1), ".");
  window.HandleKey(keys::kPgDn);
  window.Draw();
  EXPECT_EQ(console.screen().ReadText(15, 8, 1), ".");
}

}  // namespace
}  // namespace zel
