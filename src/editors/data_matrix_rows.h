// The rows of the data matrix editor, one per case, built from the data set's configuration
// list (which stays as it is).
#pragma once

#include <list>

#include "data/data_set.h"
#include "editors/data_row.h"

namespace zel {

struct BuiltRows {
  std::list<DataRow> rows;
  // False when free memory ran short before every case had its row: the matrix is then
  // shorter than the data, and saving it would lose cases.
  bool complete = true;
};

// Per configuration in list order: with CaseIDs a row for each CaseID entry, in chain order,
// then rows with CaseID "." for the cases no entry stands for; without CaseIDs a row per
// case, outputs 0, 1, don't care in that order. An empty list gives one blank row.
BuiltRows BuildRows(const DataSet& data, int n, bool with_case_ids);

}  // namespace zel
