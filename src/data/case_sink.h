// What a reader hands every case to: the frequency count or the truth-table builder.
#pragma once

#include <string_view>

#include "system/result_codes.h"

namespace zel {

class CaseSink {
 public:
  virtual ~CaseSink() = default;
  // `values`: one code per data-set variable ('0', '1', '-', '2', '.'), empty when Select If
  // rejected the case. `case_id`: at most 14 characters (native files: padded with blanks).
  // A non-zero result stops the reader, which returns it.
  virtual ResultCode TakeCase(std::string_view values, std::string_view case_id) = 0;
};

}  // namespace zel
