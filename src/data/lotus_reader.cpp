// Lotus 1-2-3 worksheets.
#include "data/lotus_reader.h"

#include "data/foreign_case_loop.h"
#include "data/foreign_reader_files.h"
#include "data/lotus_format.h"
#include "data/memory_guard.h"

namespace zel {

ResultCode LotusReader::ReadVariableNames(DataSet& data) const {
  ResultCode code = CheckHeapReserve();
  if (code != kOk) return code;
  std::unique_ptr<ByteInput> input;
  code = OpenForeignFile(PickedDataFile(data), input);
  if (code != kOk) return code;
  ForeignDictionary dictionary;
  code = ReadLotusDictionary(*input, dictionary);
  if (code != kOk) return code;
  FillDataSet(data, dictionary);
  return kOk;
}

ResultCode LotusReader::ReadCases(DataSet& data, CaseSink& sink) const {
  data.cases_read = 0;
  ResultCode code = CheckHeapReserve();
  if (code != kOk) return code;
  std::unique_ptr<ByteInput> input;
  code = OpenForeignFile(PickedDataFile(data), input);
  if (code != kOk) return code;
  ForeignDictionary dictionary;
  code = ReadLotusDictionary(*input, dictionary, false);
  if (code == kOk) code = input->Seek(dictionary.data_position);
  if (code != kOk) return code;
  LotusCaseCursor cursor(*input, dictionary);
  return ReadForeignCases(data, sink, cursor, '2');
}

}  // namespace zel
