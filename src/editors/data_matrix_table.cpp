/*
 * Gathers the rows into a table indexed by configuration number and searches the rows for clashes.
 * RebuildTable collects output bits from all rows, then settles each entry and counts it;
 * AddLogicalRows reads the settled entries to find configurations still at 0. The table is a
 * snapshot, stale once rows change until RebuildTable runs again. CountRowCases and
 * FindContradiction use the rows alone and compare masks exactly, so a "-" matches only another
 * "-".
 */
#include "editors/data_matrix_table.h"

#include <string>
#include <unordered_map>

#include "system/memory.h"

namespace zel {

namespace {

// The slot order must match the columns of `cases` and of RowSummaryText. "L" and a missing output
// give -1, which callers test before indexing.
int CaseSlot(std::uint8_t output) {
  switch (output) {
    case kRowOutputZero:
      return 0;
    case kRowOutputOne:
      return 1;
    case kRowOutputDontCare:
      return 2;
    default:
      return -1;
  }
}

char DependentCharacter(std::uint8_t output) {
  switch (output) {
    case kRowOutputZero:
      return '0';
    case kRowOutputOne:
      return '1';
    case kRowOutputDontCare:
      return '-';
    case kRowOutputLogical:
      return 'L';
    default:
      return kRowNoOutputMark;
  }
}

}  // namespace

void RebuildTable(const std::list<DataRow>& rows, int n, MatrixTable& table) {
  const std::size_t size = std::size_t{1} << n;
  table.outputs.assign(size, 0);
  table.cases.assign(size, {});
  table.counts = {};
  const Mask full = FullMask(n);
  for (const DataRow& row : rows) {
    const Mask dashes = DashMask(row.ones, row.zeros, full);
    const int slot = CaseSlot(row.output);
    if (dashes == 0) {
      table.outputs[row.ones] |= row.output;
      if (slot >= 0) ++table.cases[row.ones][static_cast<std::size_t>(slot)];
      continue;
    }
    // Every configuration between ones and ones | dashes, by the subsets of the dashes.
    const std::uint8_t reached = static_cast<std::uint8_t>(row.output * 8);
    // Exact rows set bits 1, 2 and 4; rows with dashes set 8, 16 and 32, so one byte keeps the two
    // kinds apart. With dashes 5 the subsets run 5, 4, 1, 0; 0 is tested after the work so that
    // `ones` itself is included.
    for (Mask sub = dashes;; sub = static_cast<Mask>((sub - 1) & dashes)) {
      const Mask c = static_cast<Mask>(row.ones | sub);
      table.outputs[c] |= reached;
      if (slot >= 0) ++table.cases[c][static_cast<std::size_t>(slot)];
      if (sub == 0) break;
    }
  }
  for (std::uint8_t& entry : table.outputs) {
    // Exact bits decide alone: 17, an exact 0 with a dashed 1, becomes output 0. Without them the
    // dashed bits decide, less the 128 of an "L": 136 gives 8, hence output 0, while 24 is
    // contradictory.
    int s = entry & 7;
    if (s == 0) s = entry > 128 ? entry - 128 : entry;
    switch (s) {
      case 0:
      case 128:
        ++table.counts[kMatrixCountLogical];
        break;
      case 1:
      case 5:
      case 8:
      case 40:
        entry = 1, ++table.counts[kMatrixCountZero];
        break;
      case 2:
      case 6:
      case 16:
      case 48:
        entry = 2, ++table.counts[kMatrixCountOne];
        break;
      case 4:
      case 32:
        entry = 4, ++table.counts[kMatrixCountDontCare];
        break;
      default:
        entry = 8, ++table.counts[kMatrixCountContradictory];
        break;
    }
  }
}

std::array<std::uint32_t, 3> CountRowCases(const std::list<DataRow>& rows, const DataRow& row) {
  std::array<std::uint32_t, 3> counts{};
  for (const DataRow& other : rows) {
    if (other.ones != row.ones || other.zeros != row.zeros) continue;
    const int slot = CaseSlot(other.output);
    if (slot >= 0) ++counts[static_cast<std::size_t>(slot)];
  }
  return counts;
}

std::string RowSummaryText(const std::array<std::uint32_t, 3>& counts) {
  return "0 Cases=" + std::to_string(counts[0]) + "   1 Cases=" + std::to_string(counts[1]) +
         "   - Cases=" + std::to_string(counts[2]);
}

std::list<DataRow>::iterator FindContradiction(std::list<DataRow>& rows,
                                               std::list<DataRow>::iterator from) {
  if (from == rows.end()) return rows.end();
  // Which configurations (by both masks) have cases with output 0 and with output 1, in one
  // pass: a count per row would make the walk quadratic in the number of cases.
  const auto key = [](const DataRow& row) {
    // The packed key is unique only while `ones` fits in 16 bits.
    return static_cast<std::uint32_t>(row.ones) | (static_cast<std::uint32_t>(row.zeros) << 16);
  };
  std::unordered_map<std::uint32_t, std::uint8_t> outputs;
  for (const DataRow& row : rows) {
    if (row.output == kRowOutputZero) outputs[key(row)] |= 1;
    if (row.output == kRowOutputOne) outputs[key(row)] |= 2;
  }
  // `outputs` covers the whole list, so a row found here may clash with one before `from`. The
  // walk does not wrap round to the start.
  for (auto it = std::next(from); it != rows.end(); ++it) {
    if (it->ones == from->ones && it->zeros == from->zeros) continue;
    const auto found = outputs.find(key(*it));
    if (found != outputs.end() && found->second == 3) return it;
  }
  return rows.end();
}

int AddLogicalRows(std::list<DataRow>& rows, int n, bool with_case_ids, const MatrixTable& table,
                   std::uint8_t output, bool& complete) {
  complete = true;
  int added = 0;
  const Mask full = FullMask(n);
  for (std::size_t c = 0; c < table.outputs.size(); ++c) {
    if (table.outputs[c] != 0) continue;
    // Rows appended before memory ran short stay in the list.
    if (!HasMemoryFor(sizeof(DataRow) + 64)) {
      complete = false;
      break;
    }
    DataRow row;
    row.ones = static_cast<Mask>(c);
    // No dashes remain: with n = 3, c = 5 gives ones 5 and zeros 2.
    row.zeros = static_cast<Mask>(full & ~c);
    row.values = TermText(row.ones, row.zeros, n);
    row.values += DependentCharacter(output);
    row.output = output;
    row.case_id = with_case_ids ? "." : "";
    rows.push_back(std::move(row));
    ++added;
  }
  return added;
}

}  // namespace zel
