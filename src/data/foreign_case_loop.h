// The case loop that every foreign reader shares: Select If, decoding of the model
// variables, the CaseID, the heap reserve and the hand-over to the case processor.
#pragma once

#include "data/case_sink.h"
#include "data/data_set.h"
#include "data/foreign_dictionary.h"

namespace zel {

// Walks `cursor` to its end. Cases read starts at 0. Only the model variables of the data
// set's record are decoded (every other position stays "."); a 2 becomes `dont_care`.
// Stops with the cursor's error, 301 when the heap reserve is reached, or the sink's code.
ResultCode ReadForeignCases(DataSet& data, CaseSink& sink, ForeignCaseCursor& cursor,
                            char dont_care);

// Fills the data set's variables from a dictionary: names, types, positions, the record's
// CaseID indicator (the CASEID variable's number) and the reader scratch (record length,
// data position, announced cases). The dictionary must hold at most 255 variables.
void FillDataSet(DataSet& data, const ForeignDictionary& dictionary);

}  // namespace zel
