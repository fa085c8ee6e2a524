// Reading a foreign data set held in one file.
#include "data/foreign_single_file.h"

#include "data/foreign_case_loop.h"
#include "data/foreign_reader_files.h"
#include "data/memory_guard.h"

namespace zel {

ResultCode ReadForeignFileNames(DataSet& data, const ForeignDictionaryReader& read_dictionary) {
  ResultCode code = CheckHeapReserve();
  if (code != kOk) return code;
  std::unique_ptr<ByteInput> input;
  code = OpenForeignFile(PickedDataFile(data), input);
  if (code != kOk) return code;
  ForeignDictionary dictionary;
  code = read_dictionary(*input, dictionary);
  if (code != kOk) return code;
  FillDataSet(data, dictionary);
  return kOk;
}

ResultCode ReadForeignFileCases(DataSet& data, CaseSink& sink,
                                const ForeignDictionaryReader& read_dictionary,
                                const ForeignCursorFactory& make_cursor, char dont_care) {
  data.cases_read = 0;
  ResultCode code = CheckHeapReserve();
  if (code != kOk) return code;
  std::unique_ptr<ByteInput> input;
  code = OpenForeignFile(PickedDataFile(data), input);
  if (code != kOk) return code;
  ForeignDictionary dictionary;
  std::unique_ptr<ForeignCaseCursor> cursor;
  code = read_dictionary(*input, dictionary);
  if (code == kOk) code = make_cursor(*input, dictionary, cursor);
  if (code != kOk) return code;
  return ReadForeignCases(data, sink, *cursor, dont_care);
}

}  // namespace zel
