// Reading a foreign data set held in one file.
#include "data/foreign_single_file.h"

#include "data/foreign_reader_files.h"
#include "data/memory_guard.h"
#include "data/name_clash.h"

namespace zel {

namespace {

// The start of both passes: the heap check, the picked file and its dictionary.
ResultCode OpenWithDictionary(const DataSet& data, const ForeignDictionaryReader& read_dictionary,
                              std::unique_ptr<ByteInput>& input, ForeignDictionary& dictionary) {
  // Checked first, so no file is opened once the reserve is reached.
  ResultCode code = CheckHeapReserve();
  if (code != kOk) return code;
  code = OpenForeignFile(PickedDataFile(data), input);
  if (code != kOk) return code;
  return read_dictionary(*input, dictionary);
}

}  // namespace

ResultCode ReadForeignFileNames(DataSet& data, const ForeignDictionaryReader& read_dictionary) {
  // Reset before anything can fail, so a clash from an earlier file does not linger.
  data.name_clash.reset();
  std::unique_ptr<ByteInput> input;
  ForeignDictionary dictionary;
  const ResultCode code = OpenWithDictionary(data, read_dictionary, input, dictionary);
  if (code != kOk) return code;
  if (dictionary.names_must_differ) {
    // Must come before FillDataSet, which copies the names into the data set.
    NameClash clash = MakeNamesUnique(dictionary.variables);
    if (!clash.columns.empty()) data.name_clash = std::move(clash);
  }
  // Reached only after the dictionary was read, so a failure above does not replace the variables
  // already in the data set.
  FillDataSet(data, dictionary);
  return kOk;
}

ResultCode ReadForeignFileCases(DataSet& data, CaseSink& sink,
                                const ForeignDictionaryReader& read_dictionary,
                                const ForeignCursorFactory& make_cursor, char dont_care) {
  const auto walk = [&make_cursor](ByteInput& file, const ForeignDictionary& dictionary,
                                   ForeignCaseStep& step) {
    // Local to the walk, so the cursor is destroyed before the file and dictionary it was made
    // over, which belong to ReadForeignFileCasesFed.
    std::unique_ptr<ForeignCaseCursor> cursor;
    const ResultCode code = make_cursor(file, dictionary, cursor);
    if (code != kOk) return code;
    return FeedForeignCases(*cursor, step);
  };
  return ReadForeignFileCasesFed(data, sink, read_dictionary, walk, dont_care);
}

ResultCode ReadForeignFileCasesFed(DataSet& data, CaseSink& sink,
                                   const ForeignDictionaryReader& read_dictionary,
                                   const ForeignCaseFeeder& feed, char dont_care) {
  // Built before the dictionary is read again, so its variable count comes from the earlier name
  // pass, not from the dictionary below.
  ForeignCaseStep step(data, sink, dont_care);
  // Comes before the open, so cases_read is 0 even when the file cannot be opened.
  ResultCode code = step.Start();
  if (code != kOk) return code;
  std::unique_ptr<ByteInput> input;
  ForeignDictionary dictionary;
  code = OpenWithDictionary(data, read_dictionary, input, dictionary);
  if (code != kOk) return code;
  return feed(*input, dictionary, step);
}

}  // namespace zel
