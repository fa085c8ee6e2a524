// The data matrix summarised as a truth table: the output of every configuration number
// from the rows that give it exactly or through "-" values, and the counts behind it.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <vector>

#include "editors/data_row.h"

namespace zel {

// Slots of the five configuration counts.
inline constexpr int kMatrixCountZero = 0;
inline constexpr int kMatrixCountOne = 1;
inline constexpr int kMatrixCountDontCare = 2;
inline constexpr int kMatrixCountContradictory = 3;
inline constexpr int kMatrixCountLogical = 4;

struct MatrixTable {
  // Per configuration number: 1 = 0, 2 = 1, 4 = don't care, 8 = contradictory; 0 for no row
  // with an output, 128 for only "L" rows.
  std::vector<std::uint8_t> outputs;
  // Per configuration number: cases with output 0, 1, don't care.
  std::vector<std::array<std::uint32_t, 3>> cases;
  std::array<std::uint32_t, 5> counts{};
};

// An exact row outweighs the rows that reach a configuration through "-".
void RebuildTable(const std::list<DataRow>& rows, int n, MatrixTable& table);

// Rows whose masks both equal `row`'s, by output 0, 1, don't care ("L" and none not counted).
std::array<std::uint32_t, 3> CountRowCases(const std::list<DataRow>& rows, const DataRow& row);

// "0 Cases=2   1 Cases=1   - Cases=0"
std::string RowSummaryText(const std::array<std::uint32_t, 3>& counts);

// The first row after `from` whose configuration has cases with output 0 and with output 1,
// skipping rows of `from`'s own configuration; rows.end() when there is none.
std::list<DataRow>::iterator FindContradiction(std::list<DataRow>& rows,
                                               std::list<DataRow>::iterator from);

// Appends a row with `output` (a row output byte) for every configuration without a row in
// `table`; the number of rows added. Stops early when memory runs short (`complete` false).
int AddLogicalRows(std::list<DataRow>& rows, int n, bool with_case_ids, const MatrixTable& table,
                   std::uint8_t output, bool& complete);

}  // namespace zel
