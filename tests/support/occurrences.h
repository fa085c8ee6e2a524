// How often a text holds a part: what the tests count in listings and figures.
#pragma once

#include <cstddef>
#include <string>

namespace zel::testing_support {

inline std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace zel::testing_support
