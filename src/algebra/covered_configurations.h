// Which configurations the terms of a function cover: one flag per configuration number,
// built by walking each term's own configurations rather than testing every term for every
// configuration, which keeps 12-variable functions with thousands of terms cheap.
#pragma once

#include <cstdint>
#include <vector>

#include "model/function_record.h"

namespace zel {

// 2^n flags, 1 where some term of the function covers the configuration.
std::vector<std::uint8_t> CoveredConfigurations(const FunctionRecord& function);

// The function's output code of configuration c; 0 where its array holds none.
OutputCode OutputCodeAt(const FunctionRecord& function, int c);

}  // namespace zel
