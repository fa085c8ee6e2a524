// Opening the files of a foreign data set named by the data set's function record.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/byte_input.h"
#include "data/data_set.h"

namespace zel {

// Directory + file name of the data set's record, found without regard to case; ""
// without a record.
std::string PickedDataFile(const DataSet& data);

// The file beside `picked` with `extension` in place of its own, found without regard to
// case; `picked` itself when it already has that extension.
std::string CompanionPath(const std::string& picked, std::string_view extension);

// Opens `path` for reading; "" is a file that was not found.
ResultCode OpenForeignFile(const std::string& path, std::unique_ptr<ByteInput>& input);

}  // namespace zel
