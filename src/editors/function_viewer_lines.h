// The lines of the function viewer as text: a term's line on the screen and in the Table of
// Frequencies, the summary rows, and the CaseIDs section of the listing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editors/editor_listing.h"
#include "editors/function_figures.h"
#include "model/term.h"

namespace zel {

// A count in the five columns of its field; 100000 and more in thousands ("1000k") and ten
// million and more in millions ("  12M"), so that the columns beside it stay apart.
std::string FigureText(std::uint32_t value);

// The six numbers per output written into an 80-character line: configurations at column
// 18 + 20k, their share at 24 + 20k, cases at 28 + 20k, their share at 34 + 20k.
void PutFigures(std::string& line, const TermFigures& figures);

// A term's list line (80 characters, column 1 first): the label mark at column 3 ("(" for
// the first of a group, the letter of a lettered term), the text from column 4 (")" after
// it for the last of a group), and for a checked term the check mark at column n + 5 and its
// figures.
std::string ViewerTermLine(const Term& term, int n, bool checked, const TermFigures& figures);

// "Checked" or "Total" at column 4 and the figures.
std::string ViewerSummaryLine(std::string_view text, const TermFigures& figures);

// A term in the Table of Frequencies: its text at column 4 and, when checked, its figures;
// no labels, brackets or check marks.
std::string FrequencyTableLine(const Term& term, bool checked, const TermFigures& figures);

// One term of the CaseIDs section: " CaseIds for: " + text + "   (N = " + its cases + ")",
// an empty line, "   " + each block of its chain (headers without their ">"), an empty line.
ResultCode WriteTermCaseIds(const Term& term, const TermFigures& figures,
                            const CaseIdChainBlocks& chain, const ListingLineWriter& write);

}  // namespace zel
