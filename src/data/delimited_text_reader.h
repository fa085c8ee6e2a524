// The reader pair of delimited text files (.CSV, .TSV).
#pragma once

#include "data/data_file_reader.h"

namespace zel {

class DelimitedTextReader final : public DataFileReader {
 public:
  ResultCode ReadVariableNames(DataSet& data) const override;
  ResultCode ReadCases(DataSet& data, CaseSink& sink) const override;
};

}  // namespace zel
