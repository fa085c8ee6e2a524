// Karnaugh maps of a function: layout, cells and terms.
#include "editors/function_map.h"

#include <algorithm>

#include "editors/function_figures.h"

namespace zel {

namespace {

// The Gray code of an axis index, digit j (0 leftmost) being the axis's variable j.
int GrayDigit(int index, int digits, int j) {
  // Neighbouring indices differ in one digit. With two digits the indices 0, 1, 2, 3 read 00, 01,
  // 11, 10: index 2 gives 2 ^ 1 = 3, so both digits are 1.
  const int gray = index ^ (index >> 1);
  return (gray >> (digits - 1 - j)) & 1;
}

std::string GrayLabel(int index, int digits) {
  std::string label;
  for (int j = 0; j < digits; ++j) label += static_cast<char>('0' + GrayDigit(index, digits, j));
  return label;
}

// Folds the codes of plain and derived functions into the five kinds a cell can show. A code not
// named here counts as a remainder, and MapSymbol relies on that for its '.'.
MapCellKind KindOf(OutputCode code) {
  switch (code) {
    case kOutputZero:
    case kOutputNotToBeCovered:
      return MapCellKind::kZero;
    case kOutputOne:
    case kOutputToBeCovered:
      return MapCellKind::kOne;
    case kOutputDontCare:
      return MapCellKind::kDontCare;
    case kOutputContradictory:
      return MapCellKind::kContradictory;
    default:
      return MapCellKind::kRemainder;
  }
}

// Runs of consecutive indices in [0, count) where `inside` holds.
template <typename Inside>
std::vector<std::pair<int, int>> Runs(int count, Inside inside) {
  std::vector<std::pair<int, int>> runs;
  for (int i = 0; i < count; ++i) {
    if (!inside(i)) continue;
    // Indices come in ascending order, so only the last run can grow. Runs do not wrap: 0 and 3
    // out of 4 give (0,0) and (3,3), and joining them round the edge is left to the drawing.
    if (!runs.empty() && runs.back().second == i - 1) {
      runs.back().second = i;
    } else {
      runs.emplace_back(i, i);
    }
  }
  return runs;
}

}  // namespace

char MapSymbol(OutputCode code) {
  switch (KindOf(code)) {
    case MapCellKind::kZero:
      return '0';
    case MapCellKind::kOne:
      return '1';
    case MapCellKind::kDontCare:
      return '-';
    case MapCellKind::kContradictory:
      return 'C';
    case MapCellKind::kRemainder:
      break;
  }
  return '.';
}

FunctionMap::FunctionMap(const FunctionRecord& function,
                         const std::deque<ObservedConfiguration>& configurations)
    : conditions_(function.n), names_(function.variable_names) {
  // Five conditions give rows 0-1 and columns 2-4; ten give rows 0-3, columns 4-7 and pages 8-9.
  const int shown = std::min(conditions_, kMapPageConditions);
  const int row_count = shown / 2;
  for (int slot = 0; slot < conditions_; ++slot) {
    if (slot < row_count) {
      row_variables_.push_back(slot);
    } else if (slot < shown) {
      column_variables_.push_back(slot);
    } else {
      page_variables_.push_back(slot);
    }
  }

  const int count = 1 << conditions_;
  cells_.resize(static_cast<std::size_t>(count));
  for (int c = 0; c < count; ++c) {
    MapCell& cell = cells_[static_cast<std::size_t>(c)];
    const auto index = static_cast<std::size_t>(c);
    // Codes missing at the end of a short list are read as 0, so each of the 2^n cells still gets
    // a kind and a symbol.
    const OutputCode code = index < function.output_codes.size() ? function.output_codes[index] : 0;
    cell.configuration = c;
    cell.kind = KindOf(code);
    cell.symbol = MapSymbol(code);
  }
  // The map keeps pointers into the function's term list, so the function must outlive the map and
  // its list must not be changed meanwhile.
  for (const Term& term : function.terms) terms_.push_back(&term);
  term_cases_.assign(terms_.size(), 0);

  for (const ObservedConfiguration& observed : configurations) {
    // A configuration with don't-care conditions (missing values taken as don't care) stands
    // in every cell it includes.
    const Mask dashes = observed.dash_mask;
    // Steps through every subset of the dash bits in falling order: for 101 they are 101, 100,
    // 001, 000. The empty subset comes last, so a configuration without dashes still reaches its
    // one cell, and the break below must come before the next step, which would start again at the
    // full mask.
    for (Mask sub = dashes;; sub = static_cast<Mask>((sub - 1) & dashes)) {
      const int c = observed.ones_mask | sub;
      if (c < count) {
        for (int k = 0; k < 3; ++k)
          cells_[static_cast<std::size_t>(c)].cases[k] += observed.count[k];
      }
      if (sub == 0) break;
    }
    for (std::size_t t = 0; t < terms_.size(); ++t) {
      // Cases are added once per observed configuration here, but once per included cell above. A
      // term's count can therefore be smaller than the sum over its cells.
      if (TermCovers(*terms_[t], observed)) {
        term_cases_[t] += observed.count[0] + observed.count[1] + observed.count[2];
      }
    }
  }
  // Runs last because Covers reads terms_ and the test needs each cell's kind.
  for (MapCell& cell : cells_) {
    cell.assumption = cell.kind == MapCellKind::kRemainder && Covers(kAllTerms, cell.configuration);
  }
}

const std::string& FunctionMap::VariableName(int slot) const {
  return names_[static_cast<std::size_t>(slot)];
}

std::string FunctionMap::RowLabel(int row) const {
  return GrayLabel(row, static_cast<int>(row_variables_.size()));
}

std::string FunctionMap::ColumnLabel(int column) const {
  return GrayLabel(column, static_cast<int>(column_variables_.size()));
}

std::string FunctionMap::PageTitle(int page) const {
  std::string title;
  const int digits = static_cast<int>(page_variables_.size());
  for (int j = 0; j < digits; ++j) {
    if (!title.empty()) title += ' ';
    title += VariableName(page_variables_[static_cast<std::size_t>(j)]) + "=" +
             static_cast<char>('0' + GrayDigit(page, digits, j));
  }
  return title;
}

// Turns an axis index into the configuration bits of that axis, bit v being the value of variable
// v. Columns on variables 2 and 3 at index 2 have digits 11, so the value is 4 + 8 = 12.
int FunctionMap::AxisValue(const std::vector<int>& variables, int index) const {
  const int digits = static_cast<int>(variables.size());
  int value = 0;
  for (int j = 0; j < digits; ++j) {
    if (GrayDigit(index, digits, j) != 0) value |= 1 << variables[static_cast<std::size_t>(j)];
  }
  return value;
}

int FunctionMap::ConfigurationAt(int page, int row, int column) const {
  // Each variable belongs to exactly one axis, so the three values share no bits and can be joined
  // with OR.
  return AxisValue(page_variables_, page) | AxisValue(row_variables_, row) |
         AxisValue(column_variables_, column);
}

const MapCell& FunctionMap::Cell(int page, int row, int column) const {
  return CellOf(ConfigurationAt(page, row, column));
}

FunctionMap::Place FunctionMap::PlaceOf(int configuration) const {
  // The inverse of the Gray code: an index per axis whose digits are the variables' values.
  const auto index_of = [configuration](const std::vector<int>& variables) {
    int gray = 0;
    // The first variable becomes the leftmost digit, the same order GrayDigit uses; a different
    // order here would break the round trip with ConfigurationAt.
    for (int variable : variables) gray = (gray << 1) | ((configuration >> variable) & 1);
    int index = 0;
    // XOR of all right shifts undoes the Gray code: 110 gives 6 ^ 3 ^ 1 = 4, and 4 ^ 2 is 6 again.
    for (; gray != 0; gray >>= 1) index ^= gray;
    return index;
  };
  return Place{index_of(page_variables_), index_of(row_variables_), index_of(column_variables_)};
}

bool FunctionMap::Covers(int term, int configuration) const {
  if (term == kAllTerms) {
    // With no terms this is false, so such a function has no assumptions.
    return std::any_of(terms_.begin(), terms_.end(), [configuration](const Term* t) {
      return TermCovers(t->ones_mask, t->zeros_mask, configuration);
    });
  }
  const Term& t = TermAt(term);
  return TermCovers(t.ones_mask, t.zeros_mask, configuration);
}

std::vector<MapRectangle> FunctionMap::TermRectangles(int term, int page) const {
  // A term fixes some conditions: on each axis its cells are the indices agreeing with those,
  // whatever the other axis; so its cells are the rectangles of row runs by column runs.
  const Term& t = TermAt(term);
  // Compares only the bits of one axis. An axis without variables has an empty mask and agrees
  // with any term, which lets the page test below pass when there is one map.
  const auto agrees = [&t](int value, const std::vector<int>& variables) {
    Mask axis = 0;
    for (int variable : variables) axis = static_cast<Mask>(axis | (1u << variable));
    return (value & t.ones_mask & axis) == (t.ones_mask & axis) &&
           (value & t.zeros_mask & axis) == 0;
  };
  std::vector<MapRectangle> rectangles;
  if (!agrees(AxisValue(page_variables_, page), page_variables_)) return rectangles;
  // On four rows, a term that needs the second row variable to be 0 agrees at indices 0 (00) and 3
  // (10), hence two runs and two pieces per column run.
  const auto rows =
      Runs(Rows(), [&](int r) { return agrees(AxisValue(row_variables_, r), row_variables_); });
  const auto columns = Runs(
      Columns(), [&](int c) { return agrees(AxisValue(column_variables_, c), column_variables_); });
  for (const auto& [first_row, last_row] : rows) {
    for (const auto& [first_column, last_column] : columns) {
      rectangles.push_back(MapRectangle{first_row, last_row, first_column, last_column});
    }
  }
  return rectangles;
}

}  // namespace zel
