// Stata data files of the early layout.
#include "data/stata_reader.h"

#include "data/foreign_case_loop.h"
#include "data/foreign_reader_files.h"
#include "data/memory_guard.h"
#include "data/stata_format.h"

namespace zel {

ResultCode StataReader::ReadVariableNames(DataSet& data) const {
  ResultCode code = CheckHeapReserve();
  if (code != kOk) return code;
  std::unique_ptr<ByteInput> input;
  code = OpenForeignFile(PickedDataFile(data), input);
  if (code != kOk) return code;
  ForeignDictionary dictionary;
  code = ReadStataDictionary(*input, dictionary);
  if (code != kOk) return code;
  FillDataSet(data, dictionary);
  return kOk;
}

ResultCode StataReader::ReadCases(DataSet& data, CaseSink& sink) const {
  data.cases_read = 0;
  ResultCode code = CheckHeapReserve();
  if (code != kOk) return code;
  std::unique_ptr<ByteInput> input;
  code = OpenForeignFile(PickedDataFile(data), input);
  if (code != kOk) return code;
  ForeignDictionary dictionary;
  code = ReadStataDictionary(*input, dictionary);
  if (code == kOk) code = input->Seek(dictionary.data_position);
  if (code != kOk) return code;
  StataCaseCursor cursor(*input, dictionary);
  return ReadForeignCases(data, sink, cursor, '-');
}

}  // namespace zel
