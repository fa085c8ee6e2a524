// Lotus 1-2-3 worksheets.
#include "data/lotus_reader.h"

#include "data/foreign_single_file.h"
#include "data/lotus_format.h"

namespace zel {

ResultCode LotusReader::ReadVariableNames(DataSet& data) const {
  return ReadForeignFileNames(data, [](ByteInput& file, ForeignDictionary& dictionary) {
    return ReadLotusDictionary(file, dictionary);
  });
}

// The case pass reads the worksheet only as far as the names before it walks the rows.
ResultCode LotusReader::ReadCases(DataSet& data, CaseSink& sink) const {
  return ReadForeignFileCases(
      data, sink,
      [](ByteInput& file, ForeignDictionary& dictionary) {
        return ReadLotusDictionary(file, dictionary, false);
      },
      CursorAtDataPosition<LotusCaseCursor>(), '2');
}

}  // namespace zel
