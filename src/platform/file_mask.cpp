// File masks matched without regard to case.
#include "platform/file_mask.h"

#include <cctype>

namespace zel {

namespace {

// Matches a name against a mask with '*' and '?', ignoring case. For a mask with a dot,
// MatchesFileMask splits both at the last dot and lets Glob compare the halves; Glob must use up
// the whole text and the whole pattern.
bool SameLetter(char a, char b) {
  return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// Classic wildcard match with one backtrack point: linear in practice.
bool Glob(std::string_view text, std::string_view pattern) {
  std::size_t t = 0, p = 0;
  std::size_t star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || SameLetter(pattern[p], text[t]))) {
      ++t;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star first stands for nothing; star and resume record where to try again.
      star = p++;
      resume = t;
    } else if (star != std::string_view::npos) {
      // Lets the last star take one more character: "ABAC" against "*AC" fails at B, resumes at 1,
      // then at 2, and matches.
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

void SplitAtLastDot(std::string_view text, std::string_view& base, std::string_view& ext) {
  const std::size_t dot = text.rfind('.');
  if (dot == std::string_view::npos) {
    base = text;
    ext = {};
  } else {
    base = text.substr(0, dot);
    ext = text.substr(dot + 1);
  }
}

}  // namespace

bool IsFileMask(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

bool MatchesFileMask(std::string_view name, std::string_view mask) {
  if (mask.find('.') == std::string_view::npos) return Glob(name, mask);
  std::string_view name_base, name_ext, mask_base, mask_ext;
  SplitAtLastDot(name, name_base, name_ext);
  SplitAtLastDot(mask, mask_base, mask_ext);
  // For "README" and "*.*" the name's extension is empty, which "*" accepts.
  return Glob(name_base, mask_base) && Glob(name_ext, mask_ext);
}

}  // namespace zel
