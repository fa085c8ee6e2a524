// Stata data files of the early layout.
#include "data/stata_reader.h"

#include "data/foreign_single_file.h"
#include "data/stata_format.h"

namespace zel {

ResultCode StataReader::ReadVariableNames(DataSet& data) const {
  return ReadForeignFileNames(data, ReadStataDictionary);
}

ResultCode StataReader::ReadCases(DataSet& data, CaseSink& sink) const {
  return ReadForeignFileCases(data, sink, ReadStataDictionary,
                              CursorAtDataPosition<StataCaseCursor>(), '-');
}

}  // namespace zel
