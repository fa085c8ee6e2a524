// Karnaugh maps of functions: every cell of maps of 1 to 12 conditions against the output
// codes, neighbouring cells differing in exactly one condition (the edges wrapping round), a
// term's rectangles holding exactly the configurations it covers, the assumptions' cells, the
// cases of cells and terms, and the text of small tables.
#include "editors/function_map.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "editors/function_map_text.h"
#include "editors/small_map_table.h"

namespace zel {
namespace {

// Builds a table of n conditions and no terms, with the outcome's name in the slot after the
// conditions. The codes come from a generator the caller seeds, so the same n and seed give the
// same table and a failure can be repeated.
FunctionRecord RecordOf(int n, std::uint32_t seed) {
  FunctionRecord record;
  record.n = static_cast<std::uint16_t>(n);
  record.configuration_mask = FullMask(n);
  for (int i = 0; i < n; ++i)
    record.variable_names[static_cast<std::size_t>(i)] = "X" + std::to_string(i + 1);
  record.variable_names[static_cast<std::size_t>(n)] = "Y";
  std::mt19937 random(seed);
  const OutputCode codes[] = {kOutputZero, kOutputOne, kOutputDontCare, kOutputContradictory,
                              kOutputLogical};
  // FullMask(n) is the highest configuration number and is included: n = 3 gives codes for 0 to 7.
  // The tests index the codes by configuration, so all 2^n are needed.
  for (int c = 0; c <= FullMask(n); ++c) record.output_codes.push_back(codes[random() % 5]);
  return record;
}

const std::deque<ObservedConfiguration> kNoCases;

TEST(FunctionMap, EveryCellShowsItsConfigurationsOutputOnceForOneToTwelveConditions) {
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    const FunctionRecord record = RecordOf(n, static_cast<std::uint32_t>(n));
    const FunctionMap map(record, kNoCases);
    EXPECT_EQ(map.PageCount() * map.Rows() * map.Columns(), 1 << n);
    // Up to eight conditions fit one map and each one beyond doubles the maps: n = 10 gives 1 << 2
    // = 4.
    EXPECT_EQ(map.PageCount(), n > 8 ? 1 << (n - 8) : 1);
    // Rows take the smaller half of at most eight axis conditions: n = 5 gives them 2 and leaves 3
    // to the columns, n = 1 gives none and so a single row.
    EXPECT_EQ(static_cast<int>(map.RowVariables().size()), std::min(n, 8) / 2);
    std::set<int> seen;
    for (int page = 0; page < map.PageCount(); ++page) {
      for (int row = 0; row < map.Rows(); ++row) {
        for (int column = 0; column < map.Columns(); ++column) {
          const MapCell& cell = map.Cell(page, row, column);
          const int c = cell.configuration;
          ASSERT_TRUE(seen.insert(c).second) << "configuration " << c << " twice";
          EXPECT_EQ(cell.symbol, MapSymbol(record.output_codes[static_cast<std::size_t>(c)]));
          // PlaceOf has to be the inverse of Cell, leading from the configuration back to the
          // place it was read from.
          const FunctionMap::Place place = map.PlaceOf(c);
          EXPECT_EQ(place.page, page);
          EXPECT_EQ(place.row, row);
          EXPECT_EQ(place.column, column);
          // The labels are the values of the axis conditions.
          const std::string row_label = map.RowLabel(row);
          for (std::size_t j = 0; j < row_label.size(); ++j) {
            // Character j of a label belongs to entry j of RowVariables, which is a bit number.
            // For c = 5 (binary 101), condition 2 must read 1 and condition 1 must read 0.
            EXPECT_EQ(row_label[j] - '0', (c >> map.RowVariables()[j]) & 1);
          }
          const std::string column_label = map.ColumnLabel(column);
          for (std::size_t j = 0; j < column_label.size(); ++j) {
            EXPECT_EQ(column_label[j] - '0', (c >> map.ColumnVariables()[j]) & 1);
          }
        }
      }
    }
  }
}

TEST(FunctionMap, NeighbouringCellsAndPagesDifferInExactlyOneCondition) {
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    const FunctionMap map(RecordOf(n, 1), kNoCases);
    // The XOR keeps one bit for each condition that differs: 5 ^ 4 = 1 passes, 3 ^ 0 = 3 has two
    // bits and fails.
    const auto one_apart = [](int a, int b) {
      return std::popcount(static_cast<unsigned>(a ^ b)) == 1;
    };
    for (int page = 0; page < map.PageCount(); ++page) {
      // With one page the modulo leads back to the same page, and a configuration does not differ
      // from itself, so the check is left out.
      if (map.PageCount() > 1) {
        EXPECT_TRUE(one_apart(map.ConfigurationAt(page, 0, 0),
                              map.ConfigurationAt((page + 1) % map.PageCount(), 0, 0)));
      }
      for (int row = 0; row < map.Rows(); ++row) {
        for (int column = 0; column < map.Columns(); ++column) {
          const int c = map.ConfigurationAt(page, row, column);
          if (map.Columns() > 1) {
            EXPECT_TRUE(one_apart(c, map.ConfigurationAt(page, row, (column + 1) % map.Columns())));
          }
          if (map.Rows() > 1) {
            EXPECT_TRUE(one_apart(c, map.ConfigurationAt(page, (row + 1) % map.Rows(), column)));
          }
        }
      }
    }
  }
}

TEST(FunctionMap, ATermsRectanglesHoldExactlyTheConfigurationsItCovers) {
  std::mt19937 random(7);
  for (int n = 1; n <= 12; ++n) {
    FunctionRecord record = RecordOf(n, 3);
    for (int k = 0; k < 6; ++k) {
      const Mask fixed = static_cast<Mask>(random() & FullMask(n));
      // Drawn from within fixed, so a condition is never asked to be both 1 and 0: fixed = 101 and
      // ones = 001 leave zeros = 100, with X2 free. fixed = 0 gives a term that covers the whole
      // table.
      const Mask ones = static_cast<Mask>(random() & fixed);
      record.terms.push_back(NewTerm(ones, static_cast<Mask>(fixed & ~ones), record));
    }
    const FunctionMap map(record, kNoCases);
    for (int t = 0; t < map.TermCount(); ++t) {
      SCOPED_TRACE(testing::Message() << "n " << n << " term " << map.TermAt(t).text);
      // A multiset, so that a configuration lying in two rectangles of one term counts twice and
      // fails the comparison.
      std::multiset<int> drawn;
      for (int page = 0; page < map.PageCount(); ++page) {
        for (const MapRectangle& r : map.TermRectangles(t, page)) {
          // Both ends are inclusive, and a rectangle whose last row came before its first would
          // draw nothing, so a term that goes on round an edge has to arrive in several pieces.
          for (int row = r.first_row; row <= r.last_row; ++row) {
            for (int column = r.first_column; column <= r.last_column; ++column) {
              drawn.insert(map.ConfigurationAt(page, row, column));
            }
          }
        }
      }
      std::multiset<int> covered;
      const Term& term = map.TermAt(t);
      for (int c = 0; c <= FullMask(n); ++c) {
        EXPECT_EQ(map.Covers(t, c), TermCovers(term.ones_mask, term.zeros_mask, c));
        if (map.Covers(t, c)) covered.insert(c);
      }
      EXPECT_EQ(drawn, covered);
    }
  }
}

TEST(FunctionMap, RemaindersCoveredByATermAreAssumptionsAndCellsCountTheirCases) {
  FunctionRecord record;
  record.n = 2;
  record.configuration_mask = 3;
  record.variable_names[0] = "A";
  record.variable_names[1] = "B";
  record.variable_names[2] = "Y";
  // Configurations 0..3 (A is bit 0): 0, remainder, 1, remainder.
  record.output_codes = {kOutputZero, kOutputLogical, kOutputOne, kOutputLogical};
  record.terms.push_back(NewTerm(2, 0, record));  // B: configurations 2 and 3
  std::deque<ObservedConfiguration> observed(2);
  observed[0].ones_mask = 0;
  observed[0].zeros_mask = 3;
  observed[0].count = {4, 0, 1};
  observed[1].ones_mask = 2;
  observed[1].zeros_mask = 1;
  observed[1].count = {1, 5, 0};
  const FunctionMap map(record, observed);
  EXPECT_FALSE(map.CellOf(0).assumption);
  EXPECT_FALSE(map.CellOf(1).assumption);  // a remainder no term covers
  EXPECT_FALSE(map.CellOf(2).assumption);  // observed
  // Both parts are needed: 3 has the B bit, so the term covers it, and its code is a remainder.
  EXPECT_TRUE(map.CellOf(3).assumption);
  EXPECT_EQ(map.CellOf(0).cases, (std::array<std::uint32_t, 3>{4, 0, 1}));
  EXPECT_EQ(map.CellOf(2).cases, (std::array<std::uint32_t, 3>{1, 5, 0}));
  EXPECT_EQ(map.CellOf(3).cases, (std::array<std::uint32_t, 3>{0, 0, 0}));
  // The term covers 2 and 3: 1 + 5 + 0 cases from the first, none from the second.
  EXPECT_EQ(map.TermCases(0), 6u);
}

TEST(FunctionMap, AConfigurationWithADontCareConditionCountsInEveryCellItIncludes) {
  FunctionRecord record = RecordOf(3, 5);
  std::deque<ObservedConfiguration> observed(1);
  // The masks fit 001 and 011, configurations 1 and 3, and each gets the full count of 2; the
  // cases are not shared out. 5 is 101, where X3 is 1, so it gets none.
  observed[0].ones_mask = 1;   // X1 = 1
  observed[0].zeros_mask = 4;  // X3 = 0
  observed[0].dash_mask = 2;   // X2 either
  observed[0].count = {0, 2, 0};
  const FunctionMap map(record, observed);
  EXPECT_EQ(map.CellOf(1).cases[1], 2u);
  EXPECT_EQ(map.CellOf(3).cases[1], 2u);
  EXPECT_EQ(map.CellOf(5).cases[1], 0u);
}

TEST(FunctionMapText, SmallTablesAreWrittenLabelUnderLabel) {
  // Of three conditions one goes to the rows and two to the columns, whose order 00 01 11 10 keeps
  // neighbours one digit apart.
  const FunctionRecord record = testing_support::SmallMapTable();
  const std::vector<std::string> expected = {
      "      WAGECUT LAYOFFS",
      "UNION 00 01 11 10",
      "    0 0  0  C  .",
      "    1 1  .  -  1",
  };
  EXPECT_EQ(FunctionMapText(FunctionMap(record, kNoCases)), expected);
}

TEST(FunctionMapText, PastEightConditionsEachMapHasItsTitle) {
  FunctionRecord record = RecordOf(9, 11);
  const std::vector<std::string> lines = FunctionMapText(FunctionMap(record, kNoCases));
  // Two maps of a title, the names, the labels and 16 rows, with a blank line between.
  ASSERT_EQ(lines.size(), 2u * 19u + 1u);
  EXPECT_EQ(lines[0], "X9=0");
  EXPECT_EQ(lines[1], "            X5 X6 X7 X8");
  EXPECT_EQ(lines[2].substr(0, 21), "X1 X2 X3 X4 0000 0001");
  EXPECT_EQ(lines[19], "");
  EXPECT_EQ(lines[20], "X9=1");
  EXPECT_EQ(lines[22 + 16].substr(0, 11), "       1000");
}

}  // namespace
}  // namespace zel
