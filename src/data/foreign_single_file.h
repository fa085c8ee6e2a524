// Reading a foreign data set held in one file: the heap check, the open, the dictionary and
// the case loop are the same for every such type; only the dictionary reader and the cursor
// differ.
#pragma once

#include <functional>
#include <memory>

#include "data/byte_input.h"
#include "data/case_sink.h"
#include "data/data_set.h"
#include "data/foreign_case_loop.h"
#include "data/foreign_dictionary.h"

namespace zel {

// Reads the type's dictionary from the start of `file`.
using ForeignDictionaryReader =
    std::function<ResultCode(ByteInput& file, ForeignDictionary& dictionary)>;

// Makes the cursor over the cases once the dictionary is read.
using ForeignCursorFactory =
    std::function<ResultCode(ByteInput& file, const ForeignDictionary& dictionary,
                             std::unique_ptr<ForeignCaseCursor>& cursor)>;

// Hands every case of the file to `step`, for types whose library reads the cases itself.
using ForeignCaseFeeder = std::function<ResultCode(
    ByteInput& file, const ForeignDictionary& dictionary, ForeignCaseStep& step)>;

// Checks the heap reserve, opens the picked file, reads its dictionary and fills the data
// set's variables from it. A dictionary whose names must differ and do not is 308, the
// clash kept in the data set.
ResultCode ReadForeignFileNames(DataSet& data, const ForeignDictionaryReader& read_dictionary);

// Cases read starts at 0. Checks the heap reserve, opens the picked file, reads its
// dictionary, makes the cursor and walks it with ReadForeignCases.
ResultCode ReadForeignFileCases(DataSet& data, CaseSink& sink,
                                const ForeignDictionaryReader& read_dictionary,
                                const ForeignCursorFactory& make_cursor, char dont_care);

// The same with a feeder in place of the cursor.
ResultCode ReadForeignFileCasesFed(DataSet& data, CaseSink& sink,
                                   const ForeignDictionaryReader& read_dictionary,
                                   const ForeignCaseFeeder& feed, char dont_care);

// A factory for the types whose cases start at the dictionary's data position: seeks there,
// then makes a `Cursor` over the file.
template <class Cursor>
ForeignCursorFactory CursorAtDataPosition() {
  return [](ByteInput& file, const ForeignDictionary& dictionary,
            std::unique_ptr<ForeignCaseCursor>& cursor) {
    const ResultCode code = file.Seek(dictionary.data_position);
    if (code == kOk) cursor = std::make_unique<Cursor>(file, dictionary);
    return code;
  };
}

}  // namespace zel
