// The texts that reading a data file shows: the Frequencies and File Summary lines, the
// read error window and the changed-file warning. Screens draw them as they are.
#pragma once

#include <string>
#include <vector>

#include "data/data_set.h"
#include "system/result_codes.h"

namespace zel {

struct FunctionRecord;

// Heading (with its "~" highlight), one line per model variable, an empty line and the two
// total lines.
std::vector<std::string> FrequencyLines(const DataSet& data);

// The seven count lines of the File Summary (after the configuration list is finished).
std::vector<std::string> FileSummaryLines(const DataSet& data);

// The text lines of the "File Error" window for a read result.
std::vector<std::string> ReadErrorLines(ResultCode code, const FunctionRecord& record);

// The lines for a read of the data set's file that ran out of memory: after how many cases,
// and what helps.
std::vector<std::string> OutOfMemoryLines(const DataSet& data);

// The lines of the window for a read that let no case in: the Select If advice when the
// truth table has conditions, else what dropped the cases.
std::vector<std::string> NoCaseEnteredLines(const DataSet& data);

std::vector<std::string> ChangedFileWarningLines();

// The lines of the "Warning" window for names that became equal when cut: each column's name
// in the file and the name it got, and where to see them again.
std::vector<std::string> NameClashLines(const FunctionRecord& record, const NameClash& clash);

}  // namespace zel
