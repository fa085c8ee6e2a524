// The read-only window on the CaseID blocks of one editor line (a configuration of the truth
// table editor, a term of the function viewer).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editors/case_id_search.h"
#include "terminal/console.h"

namespace zel {

// The lines shown for the blocks: " " + text + " " each; a header block's text highlighted.
struct CaseIdBrowserLines {
  std::vector<std::string> lines;
  std::vector<bool> header;
};
CaseIdBrowserLines BrowserLines(const CaseIdChainBlocks& blocks);

// Row 25 under the read-only windows: "To View: " + the arrows + " Home End ... Click " + the
// close mark.
std::string ViewKeysHint();

// The window over columns 8-73, rows 6-19, titled "<CaseIds for " + `line_text`, until Esc or
// a click on its close mark. Row 25 shows how to use it meanwhile; afterwards row 25 is
// cleared and `status_text` shown at column 3.
void CaseIdBrowser(Console& console, std::string_view line_text, const CaseIdChainBlocks& blocks,
                   std::string_view status_text);

}  // namespace zel
