// Reading a foreign data set held in one file.
#include "data/foreign_single_file.h"

#include "data/foreign_case_loop.h"
#include "data/foreign_reader_files.h"
#include "data/memory_guard.h"

namespace zel {

namespace {

// The start of both passes: the heap check, the picked file and its dictionary.
ResultCode OpenWithDictionary(const DataSet& data, const ForeignDictionaryReader& read_dictionary,
                              std::unique_ptr<ByteInput>& input, ForeignDictionary& dictionary) {
  ResultCode code = CheckHeapReserve();
  if (code != kOk) return code;
  code = OpenForeignFile(PickedDataFile(data), input);
  if (code != kOk) return code;
  return read_dictionary(*input, dictionary);
}

}  // namespace

ResultCode ReadForeignFileNames(DataSet& data, const ForeignDictionaryReader& read_dictionary) {
  std::unique_ptr<ByteInput> input;
  ForeignDictionary dictionary;
  const ResultCode code = OpenWithDictionary(data, read_dictionary, input, dictionary);
  if (code != kOk) return code;
  FillDataSet(data, dictionary);
  return kOk;
}

ResultCode ReadForeignFileCases(DataSet& data, CaseSink& sink,
                                const ForeignDictionaryReader& read_dictionary,
                                const ForeignCursorFactory& make_cursor, char dont_care) {
  data.cases_read = 0;
  std::unique_ptr<ByteInput> input;
  ForeignDictionary dictionary;
  ResultCode code = OpenWithDictionary(data, read_dictionary, input, dictionary);
  std::unique_ptr<ForeignCaseCursor> cursor;
  if (code == kOk) code = make_cursor(*input, dictionary, cursor);
  if (code != kOk) return code;
  return ReadForeignCases(data, sink, *cursor, dont_care);
}

}  // namespace zel
