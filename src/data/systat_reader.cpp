// SYSTAT data files.
#include "data/systat_reader.h"

#include "data/foreign_single_file.h"
#include "data/systat_format.h"

namespace zel {

// Connects the SYSTAT dictionary reader and record cursor to the shared single-file routines; a
// value of 2 becomes "-" in the case codes.
ResultCode SystatReader::ReadVariableNames(DataSet& data) const {
  return ReadForeignFileNames(data, ReadSystatDictionary);
}

ResultCode SystatReader::ReadCases(DataSet& data, CaseSink& sink) const {
  return ReadForeignFileCases(data, sink, ReadSystatDictionary,
                              CursorAtDataPosition<SystatCaseCursor>(), '-');
}

}  // namespace zel
