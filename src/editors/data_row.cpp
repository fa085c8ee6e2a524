/*
 * Creates rows and changes their cells while keeping the text, the two masks and the output byte
 * in step. Edits should go through SetCell, since other code reads the masks and not the text.
 */
#include "editors/data_row.h"

namespace zel {

DataRow MakeBlankRow(int n, bool with_case_ids) {
  DataRow row;
  row.values.assign(static_cast<std::size_t>(n), '-');
  row.values += kRowNoOutputMark;
  row.case_id = with_case_ids ? "." : "";
  return row;
}

bool SetCell(DataRow& row, int n, int column, char value) {
  if (column < 1 || column > n + 1) return false;
  if (column == n + 1) {
    switch (value) {
      case '0':
        row.output = kRowOutputZero;
        break;
      case '1':
        row.output = kRowOutputOne;
        break;
      case '-':
        row.output = kRowOutputDontCare;
        break;
      case 'L':
      case 'l':
        row.output = kRowOutputLogical;
        value = 'L';
        break;
      default:
        return false;
    }
  } else {
    // Column 1 is bit 0, so column 3 is bit 4. A bit is set in one mask at most; in neither it
    // means "-".
    const Mask bit = static_cast<Mask>(1u << (column - 1));
    switch (value) {
      case '0':
        row.zeros |= bit;
        row.ones &= static_cast<Mask>(~bit);
        break;
      case '1':
        row.ones |= bit;
        row.zeros &= static_cast<Mask>(~bit);
        break;
      case '-':
        row.ones &= static_cast<Mask>(~bit), row.zeros &= static_cast<Mask>(~bit);
        break;
      default:
        return false;
    }
  }
  // Reached only for accepted characters, so a refused one leaves text and masks alone.
  row.values[static_cast<std::size_t>(column - 1)] = value;
  return true;
}

bool HasNoConfiguration(const DataRow& row) { return (row.ones | row.zeros) == 0; }

}  // namespace zel
