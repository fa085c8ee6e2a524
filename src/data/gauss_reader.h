// The reader pair of GAUSS data files.
#pragma once

#include "data/data_file_reader.h"

namespace zel {

class GaussReader final : public DataFileReader {
 public:
  ResultCode ReadVariableNames(DataSet& data) const override;
  ResultCode ReadCases(DataSet& data, CaseSink& sink) const override;
};

}  // namespace zel
