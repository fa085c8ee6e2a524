// Finding the line of an editor that holds a CaseID: the search settings and last CaseID an
// editor keeps, the key and the block test, and the search over the editor's lines.
//
// The truth table editor's lines are configurations with their CaseID blocks; the function
// viewer's are terms, whose chains also hold header blocks that are never searched. The
// search walks lines through the editor's own neighbour operations, so any line type works.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/observed_configuration.h"

namespace zel {

// One block of the blocks an editor shows and searches for a line: a CaseID block, or, in the
// function viewer, the header block of a configuration. A header is flagged, not told by a
// leading ">" (a CaseID may start with one), and its text is kept without that ">".
struct CaseIdChainBlock {
  std::string_view text;
  bool header = false;
};
using CaseIdChainBlocks = std::vector<CaseIdChainBlock>;

// The blocks of a configuration's merged CaseID chain, in chain order.
CaseIdChainBlocks ChainBlocksOf(const ObservedConfiguration& configuration);

// The three settings of the GOTO CASEID dialog, with the numbers the dialog's choices have.
enum class CaseRule : std::uint8_t { kIgnore = 1, kSensitive = 2 };
enum class SearchDirection : std::uint8_t { kForward = 1, kBackward = 2 };
enum class MatchRule : std::uint8_t { kExact = 1, kPartial = 2 };

struct CaseIdSearchSettings {
  CaseRule case_rule = CaseRule::kIgnore;
  SearchDirection direction = SearchDirection::kForward;
  MatchRule match = MatchRule::kExact;
};

// What each editor keeps from its opening to its closing.
struct CaseIdSearchState {
  CaseIdSearchSettings settings;
  std::string last_case_id;  // at most kCaseIdFieldLength characters; empty: no search
};

// The CaseID field holds a CaseID as truth tables keep it.
inline constexpr std::size_t kCaseIdFieldLength = 12;

// Tests block texts against the last CaseID: upper case when Case is Ignore, padded with
// blanks to 12 characters when Match is Exact, so that an exact key meets only a whole
// CaseID (entries are padded the same way) and a partial one any part of one.
class CaseIdMatcher {
 public:
  CaseIdMatcher(std::string_view case_id, const CaseIdSearchSettings& settings);
  const std::string& Key() const { return key_; }
  // The key occurs in the text at any position.
  bool Matches(std::string_view block_text) const;

 private:
  std::string key_;
  bool ignore_case_;
};

// Where a search starts: a search from the dialog looks at the cursor's line too (the only
// term may hold the CaseID); Shift-Up and Shift-Down go on before or after the line found.
enum class SearchStart { kAtCursor, kPastCursor };

// The first line from `cursor` (kAtCursor) or after it (kPastCursor), going forward, or before
// it going backward, for which `line_matches(line, matcher)` holds; none when the last CaseID
// is empty or no line matches. It never wraps around and does not move the cursor.
// `previous` and `next` give a line's neighbour, `none` past either end.
template <class Line, class Previous, class Next, class LineMatches>
std::optional<Line> CaseIdSearch(const CaseIdSearchState& state, SearchStart start, Line cursor,
                                 Line none, Previous previous, Next next,
                                 LineMatches line_matches) {
  if (state.last_case_id.empty() || cursor == none) return std::nullopt;
  const CaseIdMatcher matcher(state.last_case_id, state.settings);
  const bool backward = state.settings.direction == SearchDirection::kBackward;
  Line first = cursor;
  if (start == SearchStart::kPastCursor) first = backward ? previous(cursor) : next(cursor);
  for (Line line = first; line != none; line = backward ? previous(line) : next(line)) {
    if (line_matches(line, matcher)) return line;
  }
  return std::nullopt;
}

}  // namespace zel
