// The texts of the data matrix editor: the row expression, the summary lines, the lines of
// Browse Truth Table and the Raw Data Matrix listing.
#pragma once

#include <array>
#include <list>
#include <string>
#include <vector>

#include "editors/data_matrix_table.h"
#include "editors/data_row.h"

namespace zel {

// The two expression rows of a row, each text starting at column 4: the names of the
// variables that are "1", in lower case those that are "0", then "=> 0", "=> 1",
// "=> 0 OR 1" or "=> LOGICAL" (nothing more while the output is not given). `names` holds
// the n independent names.
std::array<std::string, 2> RowExpression(const DataRow& row, const std::vector<std::string>& names);

// " 0 Configurations              " + count in 4, and so on for the five counts.
std::vector<std::string> MatrixSummaryLines(const std::array<std::uint32_t, 5>& counts);

// One line of Browse Truth Table for configuration number `c` (its entry is not 0).
std::string BrowseTableLine(const MatrixTable& table, int n, int c);

// The body of the Raw Data Matrix listing; `names` holds the n + 1 model names.
std::vector<std::string> RawDataMatrixListing(const std::list<DataRow>& rows,
                                              const std::vector<std::string>& names,
                                              bool with_case_ids, const MatrixTable& table);

}  // namespace zel
