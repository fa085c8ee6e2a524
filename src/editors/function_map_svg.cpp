// The maps of a function as an SVG figure.
#include "editors/function_map_svg.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <vector>

#include "model/term_words.h"
#include "system/cp437.h"

namespace zel {

namespace {

// Lengths are in SVG user units; the figure's viewBox has the same size as its width and height,
// so nothing is scaled.
constexpr double kCell = 36;
constexpr double kPad = 16;          // round the figure
constexpr double kLabelGap = 10;     // between the row labels and the grid
constexpr double kPageGap = 40;      // between maps
constexpr double kLine = 18;         // a line of names or labels
constexpr double kTitleLine = 24;    // a map's title
constexpr double kHeadingLine = 30;  // the figure's heading
constexpr double kLegendLine = 24;
constexpr double kLabelFont = 12;
constexpr double kSymbolFont = 14;
constexpr double kOverhang = 4;  // how far an open side runs past the map's edge
constexpr double kCorner = 7;    // the rounding of a term's corners
// No font metrics at hand: a glyph is taken as this much of the font size, which is wide
// enough for the usual sans-serif faces, so that no text runs into its neighbour.
constexpr double kGlyphWidth = 0.62;
constexpr double kBoldGlyphWidth = 0.74;

// Colours told apart also by readers with the common colour blindnesses, and dash patterns
// for a print in grey: 7 and 4 are coprime, so the first 28 terms differ in the pair.
constexpr std::array<const char*, 7> kTermColours = {"#0072B2", "#D55E00", "#009E73", "#CC79A7",
                                                     "#E69F00", "#56B4E9", "#000000"};
constexpr std::array<const char*, 4> kTermDashes = {"", "7 3", "2 2.5", "9 3 2 3"};

constexpr const char* kCellStroke = "#9a9a9a";
constexpr const char* kRemainderFill = "#f4f4f4";
constexpr const char* kContradictoryFill = "#e2e2e2";
constexpr const char* kRemainderInk = "#8a8a8a";

std::string Number(double value) {
  // to_chars: no locale may turn the point into a comma.
  std::array<char, 32> buffer{};
  // Rounds to hundredths before printing two fixed decimals, which keeps the coordinates short.
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::round(value * 100) / 100,
                    std::chars_format::fixed, 2);
  // A failed conversion leaves the text empty and ends as "0". The point stops the loop below from
  // eating zeros of the whole part: 100 goes from "100.00" to "100." and then to "100".
  std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  // A tiny negative value rounds to minus zero, printed "-0.00" and trimmed to "-0"; it is written
  // as plain 0.
  return text.empty() || text == "-0" ? "0" : text;
}

// Text from the model (code page 437) as escaped UTF-8: control bytes become their glyphs, so
// nothing XML forbids is written.
std::string Escaped(std::string_view cp437_text) {
  std::string text;
  // Working byte by byte after the conversion is sound because every byte of a multi-byte UTF-8
  // character is 0x80 or above and cannot match one of the ASCII cases.
  for (char c : cp437::ToUtf8(cp437_text)) {
    switch (c) {
      case '&':
        text += "&amp;";
        break;
      case '<':
        text += "&lt;";
        break;
      case '>':
        text += "&gt;";
        break;
      case '"':
        text += "&quot;";
        break;
      case '\'':
        text += "&apos;";
        break;
      default:
        text += c;
    }
  }
  return text;
}

// Expects the raw code page 437 text, where one byte is one glyph; escaped text would count
// "&amp;" as five. Ten characters at size 12 are taken as 74.4 wide, or 88.8 in bold.
double TextWidth(std::string_view cp437_text, double font, bool bold = false) {
  return static_cast<double>(cp437_text.size()) * font * (bold ? kBoldGlyphWidth : kGlyphWidth);
}

std::string Names(const FunctionMap& map, const std::vector<int>& slots) {
  std::string names;
  for (int slot : slots) {
    if (!names.empty()) names += ' ';
    names += map.VariableName(slot);
  }
  return names;
}

const char* CellFill(const MapCell& cell) {
  // Tested before the kind, because an assumption is itself a remainder and would otherwise get
  // the plain grey. The fill names a pattern that FunctionMapSvg defines.
  if (cell.assumption) return "url(#assumption)";
  if (cell.kind == MapCellKind::kRemainder) return kRemainderFill;
  if (cell.kind == MapCellKind::kContradictory) return kContradictoryFill;
  return "#ffffff";
}

// A cell's symbol, centred on x when its group anchors it so; a remainder's in grey.
std::string SymbolText(double x, double y, char symbol, MapCellKind kind) {
  std::string text = "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\"";
  if (kind == MapCellKind::kRemainder) text += std::string(" fill=\"") + kRemainderInk + "\"";
  return text + ">" + Escaped(std::string(1, symbol)) + "</text>";
}

std::string TermStroke(int term) {
  const auto t = static_cast<std::size_t>(term);
  // Colour and dashes cycle separately. Terms 1 and 8 share colour 1 but take dash patterns 1 and
  // 0. DrawPage and the legend both call this with the same term number, which is what ties an
  // outline to its legend line.
  std::string stroke = std::string(" stroke=\"") + kTermColours[t % kTermColours.size()] + '"';
  const char* dashes = kTermDashes[t % kTermDashes.size()];
  if (*dashes != '\0') stroke += std::string(" stroke-dasharray=\"") + dashes + '"';
  return stroke;
}

// The term as the log writes it, with its cases and, in a group of equivalent primes (one of
// which the solution needs), the group.
std::string TermLegend(const FunctionMap& map, int term, int group) {
  std::vector<std::string> names;
  // Names are collected by slot for all conditions, not just those in the term, since TermWords
  // gets the whole list to look names up in.
  for (int slot = 0; slot < map.Conditions(); ++slot) names.push_back(map.VariableName(slot));
  std::string words;
  for (const std::string& word : TermWords(map.TermAt(term).text, std::span(names))) {
    words += (words.empty() ? "" : " ") + word;
  }
  // A term that yields no words would leave a legend line with nothing but its count.
  if (words.empty()) words = "(every configuration)";
  const std::uint32_t cases = map.TermCases(term);
  std::string legend = words + " (" + std::to_string(cases) + (cases == 1 ? " case" : " cases");
  // Group 0 means no group. A term with three cases in the first group ends in "(3 cases; one of
  // group 1)".
  if (group > 0) legend += "; one of group " + std::to_string(group);
  return legend + ")";
}

// One term's piece as a rectangle with rounded corners; a side that is open (the term goes on
// round the map's edge) is left out, and the sides next to it run to the edge.
std::string PieceShape(double x0, double y0, double x1, double y1,
                       const std::array<bool, 4>& open /* top, right, bottom, left */) {
  // Half the shorter side is the limit, so that the arcs at two neighbouring corners cannot
  // overlap in a small piece.
  const double r = std::min({kCorner, (x1 - x0) / 2, (y1 - y0) / 2});
  if (std::none_of(open.begin(), open.end(), [](bool o) { return o; })) {
    return "<rect x=\"" + Number(x0) + "\" y=\"" + Number(y0) + "\" width=\"" + Number(x1 - x0) +
           "\" height=\"" + Number(y1 - y0) + "\" rx=\"" + Number(r) + "\"/>";
  }
  // Side i runs clockwise from corner i to corner i + 1.
  const std::array<std::array<double, 2>, 4> corners = {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
  // The unit step along each side in that clockwise walk: right, down, left, up.
  constexpr std::array<double, 4> kDx = {1, 0, -1, 0};
  constexpr std::array<double, 4> kDy = {0, 1, 0, -1};
  // The modulo lets callers ask for corner + 3, the side that ends at a corner, without going
  // negative.
  const auto side = [&open](int i) { return !open[static_cast<std::size_t>(i % 4)]; };
  // A corner next to an open side stays square, so the drawn side reaches the full end of the
  // shape instead of stopping short by r.
  const auto rounded = [&side](int corner) { return side(corner + 3) && side(corner); };
  // The corner moved by r along a side's direction: sign 1 gives the point where that side starts
  // after the arc, -1 the point where it ends before the next arc. An unrounded corner is returned
  // unmoved.
  const auto point = [&](int corner, int along, double sign) {
    const auto c = static_cast<std::size_t>(corner % 4);
    const auto a = static_cast<std::size_t>(along % 4);
    const double offset = rounded(corner) ? r * sign : 0;
    return Number(corners[c][0] + kDx[a] * offset) + "," + Number(corners[c][1] + kDy[a] * offset);
  };
  // Starting just after an open side keeps a chain of joined sides in one piece. With only the
  // left side open the walk is top, right, bottom. With all four open the search ends at 4, each
  // side is skipped and the path stays empty.
  int first = 0;  // a drawn side that follows an open one
  while (first < 4 && !(side(first) && !side(first + 3))) ++first;
  std::string d;
  bool drawing = false;
  for (int k = 0; k < 4; ++k) {
    const int i = (first + k) % 4;
    if (!side(i)) {
      drawing = false;
      continue;
    }
    // Only the start of a chain moves the pen. When two opposite sides are open, the gap between
    // the drawn ones resets `drawing` and the second gets its own "M".
    if (!drawing) d += "M" + point(i, i, 1);
    drawing = true;
    d += "L" + point(i + 1, i, -1);
    // The arc joins the end of this side to the start of the next, turning clockwise (sweep flag
    // 1). It is left out at the end of a chain, where the next side is open and the corner
    // therefore not rounded.
    if (rounded(i + 1)) d += "A" + Number(r) + "," + Number(r) + " 0 0 1 " + point(i + 1, i + 1, 1);
  }
  return "<path d=\"" + d + "\"/>";
}

// One layout serves all the maps of a figure: they share row and column variables, and their
// labels and titles have the same number of characters from map to map.
struct PageLayout {
  double grid_left = 0;  // from the map's left edge
  double grid_top = 0;
  double width = 0;
  double height = 0;
};

PageLayout LayoutOf(const FunctionMap& map) {
  PageLayout layout;
  const double row_names = TextWidth(Names(map, map.RowVariables()), kLabelFont, true);
  // Row 0 can stand for all rows because Gray labels on one axis have equal length.
  const double row_labels = TextWidth(map.RowLabel(0), kLabelFont);
  layout.grid_left = std::max(row_names, row_labels) + kLabelGap;
  // Two text lines and a small gap come above the grid: 40 units, or 64 when the map has a title.
  // DrawPage places its baselines by counting back from the grid, so the two must change together.
  layout.grid_top = (map.PageCount() > 1 ? kTitleLine : 0) + 2 * kLine + 4;
  double right = map.Columns() * kCell;
  right = std::max(right, TextWidth(Names(map, map.ColumnVariables()), kLabelFont, true));
  if (map.PageCount() > 1) {
    // The title starts at the map's left edge rather than the grid's, so the part above the row
    // labels is taken off before comparing.
    right = std::max(right, TextWidth(map.PageTitle(0), kLabelFont + 1, true) - layout.grid_left);
  }
  layout.width = layout.grid_left + right;
  layout.height = layout.grid_top + map.Rows() * kCell;
  return layout;
}

void DrawPage(const FunctionMap& map, int page, const PageLayout& layout, double x, double y,
              std::string& svg) {
  const double gx = x + layout.grid_left;
  const double gy = y + layout.grid_top;
  svg += "<g id=\"map-" + std::to_string(page + 1) + "\">\n";
  if (map.PageCount() > 1) {
    svg += "<text x=\"" + Number(x) + "\" y=\"" + Number(y + 15) + "\" font-size=\"" +
           Number(kLabelFont + 1) + "\" font-weight=\"bold\">" + Escaped(map.PageTitle(page)) +
           "</text>\n";
  }
  // Baselines counted up from the grid: the column names 26 units above it, the column labels 8.
  // The row names share the labels' line, ending where the row labels end.
  const double names_y = gy - kLine - 8;
  const double labels_y = gy - 8;
  svg += "<g font-size=\"" + Number(kLabelFont) + "\" font-weight=\"bold\">\n";
  svg += "<text x=\"" + Number(gx) + "\" y=\"" + Number(names_y) + "\">" +
         Escaped(Names(map, map.ColumnVariables())) + "</text>\n";
  svg += "<text x=\"" + Number(gx - kLabelGap) + "\" y=\"" + Number(labels_y) +
         "\" text-anchor=\"end\">" + Escaped(Names(map, map.RowVariables())) + "</text>\n";
  svg += "</g>\n";

  svg += "<g font-size=\"" + Number(kLabelFont) + "\" text-anchor=\"middle\">\n";
  for (int column = 0; column < map.Columns(); ++column) {
    // Labels need no escaping, as they hold only the digits 0 and 1.
    svg += "<text x=\"" + Number(gx + (column + 0.5) * kCell) + "\" y=\"" + Number(labels_y) +
           "\">" + map.ColumnLabel(column) + "</text>\n";
  }
  svg += "</g>\n<g font-size=\"" + Number(kLabelFont) + "\" text-anchor=\"end\">\n";
  for (int row = 0; row < map.Rows(); ++row) {
    // SVG places text by its baseline, so 0.35 of the font size (4.2 units here) moves the digits
    // down to look centred on the row's middle.
    svg += "<text x=\"" + Number(gx - kLabelGap) + "\" y=\"" +
           Number(gy + (row + 0.5) * kCell + kLabelFont * 0.35) + "\">" + map.RowLabel(row) +
           "</text>\n";
  }
  svg += "</g>\n";

  // SVG paints in document order, so the filled cells must come before the frame, the symbols and
  // the term outlines, or they would hide them.
  svg += std::string("<g stroke=\"") + kCellStroke + "\" stroke-width=\"1\">\n";
  for (int row = 0; row < map.Rows(); ++row) {
    for (int column = 0; column < map.Columns(); ++column) {
      svg += "<rect x=\"" + Number(gx + column * kCell) + "\" y=\"" + Number(gy + row * kCell) +
             "\" width=\"" + Number(kCell) + "\" height=\"" + Number(kCell) + "\" fill=\"" +
             CellFill(map.Cell(page, row, column)) + "\"/>\n";
    }
  }
  svg += "</g>\n<rect x=\"" + Number(gx) + "\" y=\"" + Number(gy) + "\" width=\"" +
         Number(map.Columns() * kCell) + "\" height=\"" + Number(map.Rows() * kCell) +
         "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1.5\"/>\n";

  svg += "<g font-size=\"" + Number(kSymbolFont) + "\" text-anchor=\"middle\">\n";
  for (int row = 0; row < map.Rows(); ++row) {
    for (int column = 0; column < map.Columns(); ++column) {
      const MapCell& cell = map.Cell(page, row, column);
      svg += SymbolText(gx + (column + 0.5) * kCell, gy + (row + 0.5) * kCell + kSymbolFont * 0.35,
                        cell.symbol, cell.kind) +
             "\n";
    }
  }
  svg += "</g>\n";

  // Each term a little further inside its cells than the one before, so that the outlines of
  // overlapping terms stay apart.
  for (int term = 0; term < map.TermCount(); ++term) {
    const std::vector<MapRectangle> pieces = map.TermRectangles(term, page);
    if (pieces.empty()) continue;
    // The inset runs through 3, 5.5, 8, 10.5 and 13, then starts again at term 5. At 13 a piece of
    // a single cell is still 36 - 26 = 10 units wide; a larger inset must stay below half a cell
    // or the shape would turn inside out.
    const double inset = 3 + (term % 5) * 2.5;
    // A class rather than an id, because the same term can be drawn on several maps and ids must
    // be unique in a document.
    svg += "<g class=\"term-" + std::to_string(term + 1) + "\" fill=\"none\" stroke-width=\"2\"" +
           TermStroke(term) + ">\n";
    for (const MapRectangle& piece : pieces) {
      // A piece at an edge whose term goes on at the opposite edge, in the same rows or
      // columns, is open there.
      const auto goes_on = [&pieces, &piece](auto same_span, auto at_other_edge) {
        return std::any_of(pieces.begin(), pieces.end(), [&](const MapRectangle& other) {
          return &other != &piece && same_span(other) && at_other_edge(other);
        });
      };
      const auto same_rows = [&piece](const MapRectangle& o) {
        return o.first_row == piece.first_row && o.last_row == piece.last_row;
      };
      const auto same_columns = [&piece](const MapRectangle& o) {
        return o.first_column == piece.first_column && o.last_column == piece.last_column;
      };
      const int last_row = map.Rows() - 1;
      const int last_column = map.Columns() - 1;
      // The order top, right, bottom, left is what PieceShape expects. For a term in columns 0 and
      // 3 of four, the piece at column 0 is open on the left and the piece at column 3 on the
      // right. A piece filling the whole axis has no partner there and stays closed.
      const std::array<bool, 4> open = {
          piece.first_row == 0 && goes_on(same_columns,
                                          [&](const MapRectangle& o) {
                                            return o.last_row == last_row && o.first_row != 0;
                                          }),
          piece.last_column == last_column && goes_on(same_rows,
                                                      [&](const MapRectangle& o) {
                                                        return o.first_column == 0 &&
                                                               o.last_column != last_column;
                                                      }),
          piece.last_row == last_row && goes_on(same_columns,
                                                [&](const MapRectangle& o) {
                                                  return o.first_row == 0 && o.last_row != last_row;
                                                }),
          piece.first_column == 0 && goes_on(same_rows, [&](const MapRectangle& o) {
            return o.last_column == last_column && o.first_column != 0;
          })};
      // A closed side lies inside its cells by the inset, while an open one runs 4 units past the
      // grid, showing that the term goes on at the other edge.
      const double x0 = open[3] ? gx - kOverhang : gx + piece.first_column * kCell + inset;
      const double y0 = open[0] ? gy - kOverhang : gy + piece.first_row * kCell + inset;
      const double x1 = open[1] ? gx + map.Columns() * kCell + kOverhang
                                : gx + (piece.last_column + 1) * kCell - inset;
      const double y1 =
          open[2] ? gy + map.Rows() * kCell + kOverhang : gy + (piece.last_row + 1) * kCell - inset;
      svg += PieceShape(x0, y0, x1, y1, open) + "\n";
    }
    svg += "</g>\n";
  }
  svg += "</g>\n";
}

struct LegendItem {
  MapCellKind kind = MapCellKind::kRemainder;
  char symbol = '.';
  bool assumption = false;
  std::string text;
};

// The symbols the maps show (and the assumptions, when there are any), in the order of the
// output codes.
std::vector<LegendItem> SymbolLegend(const FunctionMap& map) {
  // Indexed by the value of MapCellKind, so its size must follow the number of kinds, and a new
  // kind also needs an entry in the items below.
  std::array<bool, 5> shown{};
  bool assumptions = false;
  // Scans the cells of all pages, not just one, since the figure has a single legend for all of
  // them.
  for (int c = 0; c < (1 << map.Conditions()); ++c) {
    const MapCell& cell = map.CellOf(c);
    shown[static_cast<std::size_t>(cell.kind)] = true;
    assumptions = assumptions || cell.assumption;
  }
  const std::array<LegendItem, 5> items = {
      {{MapCellKind::kZero, '0', false, "output 0"},
       {MapCellKind::kOne, '1', false, "output 1"},
       {MapCellKind::kDontCare, '-', false, "don't care"},
       {MapCellKind::kContradictory, 'C', false, "contradictory (cases of 0 and 1)"},
       {MapCellKind::kRemainder, '.', false, "remainder (no case)"}}};
  std::vector<LegendItem> legend;
  for (const LegendItem& item : items) {
    if (shown[static_cast<std::size_t>(item.kind)]) legend.push_back(item);
  }
  // Comes in addition to the plain remainder line, which is shown as well because assumption cells
  // are of the remainder kind.
  if (assumptions) {
    legend.push_back(
        {MapCellKind::kRemainder, '.', true, "remainder a term covers (an assumption)"});
  }
  return legend;
}

// Lays the symbols out in lines no wider than `width`; the lines' count.
int DrawSymbolLegend(const std::vector<LegendItem>& items, double x, double y, double width,
                     std::string* svg) {
  double at = 0;
  int lines = items.empty() ? 0 : 1;
  for (const LegendItem& item : items) {
    // 24 units for the swatch and its gap, then the text, then 18 before the next item: "output 0"
    // takes 24 + 59.52 + 18 = 101.52.
    const double item_width = 24 + TextWidth(item.text, kLabelFont) + 18;
    // The test for `at > 0` keeps an item wider than the whole line from leaving an empty line
    // before it.
    if (at > 0 && at + item_width > width) {
      at = 0;
      ++lines;
    }
    const double left = x + at;
    const double top = y + (lines - 1) * kLegendLine;
    if (svg != nullptr) {
      // A throwaway cell passed to CellFill, so that a swatch has the same fill as the cells it
      // explains.
      MapCell swatch;
      swatch.kind = item.kind;
      swatch.assumption = item.assumption;
      *svg += "<rect x=\"" + Number(left) + "\" y=\"" + Number(top) +
              "\" width=\"18\" height=\"18\" fill=\"" + CellFill(swatch) + "\" stroke=\"" +
              kCellStroke + "\"/>\n";
      *svg += "<g text-anchor=\"middle\">" +
              SymbolText(left + 9, top + 13, item.symbol, item.kind) + "</g>\n";
      *svg += "<text x=\"" + Number(left + 24) + "\" y=\"" + Number(top + 13) + "\">" +
              Escaped(item.text) + "</text>\n";
    }
    at += item_width;
  }
  return lines;
}

}  // namespace

std::string FunctionMapSvg(const FunctionMap& map, std::string_view heading) {
  const PageLayout page = LayoutOf(map);
  // The page count is a power of two: 1, 2, 4, 8 and 16 maps stand in 1, 2, 2, 4 and 4 columns,
  // which makes 1, 1, 2, 2 and 4 rows.
  const int across = map.PageCount() <= 2 ? map.PageCount() : map.PageCount() <= 4 ? 2 : 4;
  const int down = (map.PageCount() + across - 1) / across;
  const double maps_width = across * page.width + (across - 1) * kPageGap;
  const double maps_height = down * page.height + (down - 1) * kPageGap;

  std::vector<std::string> term_texts;
  int group = 0;
  bool in_group = false;
  double legend_width = std::max(maps_width, 420.0);
  for (int term = 0; term < map.TermCount(); ++term) {
    const std::uint8_t label = map.TermAt(term).label;
    // Terms of a group stand next to each other in the list, the first and last marked by their
    // labels. Those between them are recognised only by `in_group`, so the list order matters.
    if (label == kLabelGroupFirst) {
      in_group = true;
      ++group;
    }
    term_texts.push_back(TermLegend(map, term, in_group ? group : 0));
    // Cleared only after the legend text is made, so that the last term of a group still carries
    // its number.
    if (label == kLabelGroupLast) in_group = false;
    // The 40 is the distance from the line's start to the text where the term lines are drawn
    // below.
    legend_width = std::max(legend_width, 40 + TextWidth(term_texts.back(), kLabelFont));
  }
  const std::vector<LegendItem> symbols = SymbolLegend(map);
  // Must wait until the loop has settled legend_width, because the width decides where the symbols
  // wrap.
  const int symbol_lines = DrawSymbolLegend(symbols, 0, 0, legend_width, nullptr);

  double top = kPad;
  double width = std::max(maps_width, legend_width);
  if (!heading.empty()) {
    width = std::max(width, TextWidth(heading, 16, true));
    top += kHeadingLine;
  }
  const double legend_top = top + maps_height + 28;
  const double height =
      legend_top + (symbol_lines + static_cast<int>(term_texts.size())) * kLegendLine + kPad;
  // Padding is added once all the widths have been compared, as none of them includes it.
  width += 2 * kPad;

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Number(width) +
         "\" height=\"" + Number(height) + "\" viewBox=\"0 0 " + Number(width) + " " +
         Number(height) + "\" font-family=\"Helvetica, Arial, sans-serif\">\n";
  if (!heading.empty()) svg += "<title>" + Escaped(heading) + "</title>\n";
  // The pattern is written under the same condition that makes a cell refer to it: SymbolLegend
  // adds the assumption item exactly when some cell is an assumption.
  if (std::any_of(symbols.begin(), symbols.end(),
                  [](const LegendItem& i) { return i.assumption; })) {
    svg += std::string(
        "<defs>\n<pattern id=\"assumption\" width=\"6\" height=\"6\" "
        "patternUnits=\"userSpaceOnUse\" patternTransform=\"rotate(45)\">\n"
        "<rect width=\"6\" height=\"6\" fill=\"#fff3c4\"/>\n"
        "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"6\" stroke=\"#c9a227\" stroke-width=\"2\"/>\n"
        "</pattern>\n</defs>\n");
  }
  // An SVG has no background of its own, so a white one is painted before everything else.
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  if (!heading.empty()) {
    svg += "<text x=\"" + Number(kPad) + "\" y=\"" + Number(kPad + 16) +
           "\" font-size=\"16\" font-weight=\"bold\">" + Escaped(heading) + "</text>\n";
  }
  for (int p = 0; p < map.PageCount(); ++p) {
    // Maps fill the rows from left to right: with eight maps, four across, page 5 stands in column
    // 1 of row 1.
    DrawPage(map, p, page, kPad + (p % across) * (page.width + kPageGap),
             top + (p / across) * (page.height + kPageGap), svg);
  }

  svg += "<g id=\"legend\" font-size=\"" + Number(kLabelFont) + "\">\n";
  DrawSymbolLegend(symbols, kPad, legend_top, legend_width, &svg);
  for (std::size_t t = 0; t < term_texts.size(); ++t) {
    // Term lines start below the symbol lines counted earlier, one line each, matching the sum
    // that gave the figure's height.
    const double y = legend_top + (symbol_lines + static_cast<double>(t)) * kLegendLine;
    // The empty list leaves all four sides closed, so the sample is a rounded rectangle of 30 by
    // 16 in the term's own stroke.
    svg += "<g fill=\"none\" stroke-width=\"2\"" + TermStroke(static_cast<int>(t)) + ">" +
           PieceShape(kPad, y + 1, kPad + 30, y + 17, {}) + "</g>\n";
    svg += "<text x=\"" + Number(kPad + 40) + "\" y=\"" + Number(y + 13) + "\">" +
           Escaped(term_texts[t]) + "</text>\n";
  }
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace zel
