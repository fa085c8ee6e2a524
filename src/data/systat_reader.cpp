// SYSTAT data files.
#include "data/systat_reader.h"

#include "data/foreign_case_loop.h"
#include "data/foreign_reader_files.h"
#include "data/memory_guard.h"
#include "data/systat_format.h"

namespace zel {

ResultCode SystatReader::ReadVariableNames(DataSet& data) const {
  ResultCode code = CheckHeapReserve();
  if (code != kOk) return code;
  std::unique_ptr<ByteInput> input;
  code = OpenForeignFile(PickedDataFile(data), input);
  if (code != kOk) return code;
  ForeignDictionary dictionary;
  code = ReadSystatDictionary(*input, dictionary);
  if (code != kOk) return code;
  FillDataSet(data, dictionary);
  return kOk;
}

ResultCode SystatReader::ReadCases(DataSet& data, CaseSink& sink) const {
  data.cases_read = 0;
  ResultCode code = CheckHeapReserve();
  if (code != kOk) return code;
  std::unique_ptr<ByteInput> input;
  code = OpenForeignFile(PickedDataFile(data), input);
  if (code != kOk) return code;
  ForeignDictionary dictionary;
  code = ReadSystatDictionary(*input, dictionary);
  if (code == kOk) code = input->Seek(dictionary.data_position);
  if (code != kOk) return code;
  SystatCaseCursor cursor(*input, dictionary);
  return ReadForeignCases(data, sink, cursor, '-');
}

}  // namespace zel
