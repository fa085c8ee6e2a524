// The reader pair of SPSS system files (.sav, and .zsav compressed).
#pragma once

#include "data/data_file_reader.h"

namespace zel {

class SpssSystemReader final : public DataFileReader {
 public:
  ResultCode ReadVariableNames(DataSet& data) const override;
  ResultCode ReadCases(DataSet& data, CaseSink& sink) const override;
};

}  // namespace zel
