// The whole of a file as the tests compare it: its bytes, "" when it cannot be read.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace zel::testing_support {

inline std::string FileContents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace zel::testing_support
