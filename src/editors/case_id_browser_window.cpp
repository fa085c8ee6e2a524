// The CaseID browser.
#include "editors/case_id_browser_window.h"

#include "system/cp437.h"
#include "widgets/text_view_window.h"

namespace zel {

// Shows the CaseID blocks of an editor line in a read-only window. BrowserLines copies the block
// texts into framed lines and notes beside each whether it is a header; CaseIdBrowser turns those
// flags into highlight spans, runs the window and rewrites the bottom row before and after.
CaseIdBrowserLines BrowserLines(const CaseIdChainBlocks& blocks) {
  CaseIdBrowserLines shown;
  shown.lines.reserve(blocks.size());
  shown.header.reserve(blocks.size());
  for (const CaseIdChainBlock& block : blocks) {
    std::string line = " ";
    line += block.text;
    line += ' ';
    shown.lines.push_back(std::move(line));
    shown.header.push_back(block.header);
  }
  return shown;
}

std::string ViewKeysHint() {
  std::string hint = "To View: ";
  hint += static_cast<char>(cp437::kArrowUp);
  hint += static_cast<char>(cp437::kArrowDown);
  hint += static_cast<char>(26);  // right and left arrows
  hint += static_cast<char>(27);
  hint += " Home End PgUp PgDn Ctrl-PgUp Ctrl-PgDn.  To Quit: Esc or Click ";
  hint += static_cast<char>(cp437::kSquare);
  return hint;
}

void CaseIdBrowser(Console& console, std::string_view line_text, const CaseIdChainBlocks& blocks,
                   std::string_view status_text) {
  Screen& screen = console.screen();
  // Taken from the row as it stands, so the hint and the later status text keep its colours.
  const Attribute status = screen.AttributeAt(1, kScreenRows);
  const std::string hint = ViewKeysHint();
  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, status);
  screen.Write(2, kScreenRows, status, hint);

  TextViewWindow window(8, 6, 73, 19, "<CaseIds for " + std::string(line_text));
  CaseIdBrowserLines shown = BrowserLines(blocks);
  std::vector<TextViewWindow::HighlightSpan> spans(shown.lines.size());
  for (std::size_t k = 0; k < spans.size(); ++k) {
    // The text between the two framing blanks.
    if (shown.header[k]) spans[k] = {2, static_cast<int>(shown.lines[k].size()) - 2};
  }
  // The lines are moved away here, so the spans that depend on their sizes must be ready.
  window.SetLines(std::move(shown.lines));
  window.SetHighlightSpans(std::move(spans));
  window.Run(console);

  screen.Fill(1, kScreenRows, kScreenColumns, kScreenRows, status);
  screen.Write(3, kScreenRows, status, status_text);
}

}  // namespace zel
