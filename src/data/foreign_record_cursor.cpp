// Fixed-length records of a foreign data file.
#include "data/foreign_record_cursor.h"

namespace zel {

ForeignRecordCursor::ForeignRecordCursor(ByteInput& data, const ForeignDictionary& dictionary)
    : data_(data),
      dictionary_(dictionary),
      record_(static_cast<std::size_t>(dictionary.record_length)) {}

}  // namespace zel
