// The reader pair of Lotus 1-2-3 data files.
#pragma once

#include "data/data_file_reader.h"

namespace zel {

class LotusReader final : public DataFileReader {
 public:
  ResultCode ReadVariableNames(DataSet& data) const override;
  ResultCode ReadCases(DataSet& data, CaseSink& sink) const override;
};

}  // namespace zel
