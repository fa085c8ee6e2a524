// Turns a function of the log into its block of display lines and links it into the log.
#include "log/render_function.h"

#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "model/term_words.h"

namespace zel {
namespace {

// Appends the lines of one function; each gets the record's kind.
class BlockBuilder {
 public:
  BlockBuilder(DisplayLines& lines, FunctionKind kind) : lines_(lines), kind_(kind) {}

  // Returns the text inside the stored line, not a copy. Lines live in a linked list, so the
  // reference stays good while further lines are added, and callers keep appending through it.
  std::string& NewLine(std::uint8_t emphasis, std::string text = {}) {
    DisplayLine line;
    line.text = std::move(text);
    line.emphasis = emphasis;
    line.kind = kind_;
    lines_.push_back(std::move(line));
    return lines_.back().text;
  }

  // The line to append `needed` more characters to: `line` itself, or a new continuation
  // line holding `indent` when `line` would pass the wrap width.
  std::string& RoomFor(std::string& line, std::size_t needed, int wrap_width, std::uint8_t emphasis,
                       const char* indent) {
    // A line may fill the width exactly: at width 74, 70 characters take 4 more, but 5 more start
    // a new line. A piece is never split, so one longer than the width still goes out whole.
    if (static_cast<int>(line.size() + needed) > wrap_width) return NewLine(emphasis, indent);
    return line;
  }

 private:
  DisplayLines& lines_;
  FunctionKind kind_;
};

// An empty result tells RenderFunctionLines that this kind has no heading of its own.
std::string FirstLineText(const FunctionRecord& record) {
  const std::string number = std::to_string(record.minimization_number);
  switch (record.kind) {
    case FunctionKind::kTruthTable:
      return "Truth Table";
    case FunctionKind::kMinimized:
      return "Minimized Truth Table #" + number;
    case FunctionKind::kMinimizedComplement:
      return "Complement of Minimized Truth Table #" + number;
    case FunctionKind::kAssumptions:
      return "Assumptions for Minimized Truth Table #" + number;
    default:
      return {};
  }
}

// k counts from 1, and the name at n + 1 is the output's.
const std::string& Name(const FunctionRecord& record, int k) {
  return record.variable_names[static_cast<std::size_t>(k - 1)];
}

// With n = 3 and the names A, B, C, Y this gives "Model: Y = A + B + C". An intersection or graph
// shows the word Output instead and never reads the name at n + 1.
void AddModelLines(BlockBuilder& block, const FunctionRecord& record, int wrap) {
  const bool output_model =
      record.kind == FunctionKind::kIntersection || record.kind == FunctionKind::kGraph;
  std::string* line = &block.NewLine(
      1, output_model ? "Model: Output = " + Name(record, 1)
                      : "Model: " + Name(record, record.n + 1) + " = " + Name(record, 1));
  for (int k = 2; k <= record.n; ++k) {
    // The 3 is the length of " + ", which goes with the name onto the new line.
    line = &block.RoomFor(*line, Name(record, k).size() + 3, wrap, 1, "      ");
    *line += " + " + Name(record, k);
  }
}

void AddMethodLines(BlockBuilder& block, DisplayLines& lines, const FunctionRecord& record) {
  if (!record.title_lines.empty()) {
    // Title lines stand in for the method text of whatever kind the record has. They are copied as
    // they are and keep their own kind, unlike the note lines.
    for (const DisplayLine& title : record.title_lines) lines.push_back(title);
    // An intersection's chart may have been completed with the minimum cover.
    if (!record.cover_statement.empty()) block.NewLine(1, record.cover_statement);
    return;
  }
  switch (record.kind) {
    case FunctionKind::kTruthTable:
      return;
    case FunctionKind::kMinimized: {
      std::string text = "Outputs Minimized: " + record.minimized_set_letters;
      if (!record.dont_care_set_letters.empty()) {
        text += "  Using Don't Cares: " + record.dont_care_set_letters;
      }
      block.NewLine(1, text);
      block.NewLine(1, record.algorithm == kAlgorithmQuineMcCluskey
                           ? "Method: Quine-McCluskey (Minimal)"
                           : "Method: Akers (Fast)");
      if (!record.cover_statement.empty()) block.NewLine(1, record.cover_statement);
      for (const std::string& note : record.method_notes) block.NewLine(1, note);
      return;
    }
    case FunctionKind::kMinimizedComplement:
      block.NewLine(1, "Complement of Outputs: " + record.minimized_set_letters);
      return;
    case FunctionKind::kAssumptions:
      // For this kind the minimized set letters hold the output value that was assumed.
      block.NewLine(1, "Don't Cares (" + record.dont_care_set_letters +
                           ") Assumed to Have an Output Value of " + record.minimized_set_letters);
      return;
    default:
      block.NewLine(1);  // kinds 4 to 7 without title lines
      return;
  }
}

void AddSelectIfLines(BlockBuilder& block, const FunctionRecord& record, int wrap) {
  if (record.select_if.empty()) return;
  std::string* line = &block.NewLine(1, "Select If: " + record.select_if.front().condition_text);
  for (auto it = std::next(record.select_if.begin()); it != record.select_if.end(); ++it) {
    // The 4 is the length of " OR ", so a condition moves to the next line together with its OR.
    line = &block.RoomFor(*line, it->condition_text.size() + 4, wrap, 1, "   ");
    *line += " OR " + it->condition_text;
  }
}

void AddTermLines(BlockBuilder& block, const FunctionRecord& record, int wrap) {
  block.NewLine(0);
  for (auto term = record.terms.begin(); term != record.terms.end(); ++term) {
    // The first term of a group gets the blank line and then the heading; the other label gets the
    // blank line alone.
    if (term->label == kLabelGroupFirst || term->label == kLabelBlankBefore) block.NewLine(0);
    if (term->label == kLabelGroupFirst) {
      block.NewLine(1, "  ***** One From the Following Group *****");
    }
    std::string start = " ";
    // The higher label range has to be tested first, because its labels would pass the second test
    // too. Subtracting 32 turns a lowercase letter into its capital: label 97 ('a') shows as
    // "[A]".
    if (term->label >= kLabelBracketFirst) {
      start = std::string("  [") + static_cast<char>(term->label - 32) + "]";
    } else if (term->label >= kLabelEquivalentFirst) {
      start = std::string("  =") + static_cast<char>(term->label) + "=>";
    }
    const std::vector<std::string> rows =
        WrapWords(TermWords(term->text, std::span(record.variable_names).first(record.n)),
                  {.width = wrap, .max_rows = 0, .first_lead = start, .next_lead = "  "});
    std::string* line = nullptr;
    for (const std::string& row : rows) line = &block.NewLine(0, row);
    // After the loop, line is the term's last row, so the plus follows the whole term. The last
    // term of the function gets none.
    if (std::next(term) != record.terms.end()) *line += " +";
    if (term->label == kLabelGroupLast) {
      block.NewLine(1, "  ****************************************");
    }
  }
}

}  // namespace

DisplayLines RenderFunctionLines(const FunctionRecord& record, int index,
                                 const RenderLayout& layout) {
  DisplayLines lines;
  BlockBuilder block(lines, record.kind);

  block.NewLine(1, FirstLineText(record));
  // Only the heading line carries the function's index. It must be set here, while that line is
  // still the last one.
  lines.back().function_index = static_cast<std::uint8_t>(index);
  std::string file_text = "File: " + record.file_name;
  if (lines.back().text.empty()) {
    // Only the text is replaced, so the line keeps the index and kind it was just given.
    lines.back().text = std::move(file_text);  // kinds 4 to 7 start with their file line
  } else {
    block.NewLine(1, std::move(file_text));
  }
  AddModelLines(block, record, layout.wrap_width);
  AddMethodLines(block, lines, record);
  AddSelectIfLines(block, record, layout.wrap_width);
  for (const DisplayLine& note : record.note_lines) {
    lines.push_back(note);
    lines.back().kind = record.kind;
  }
  if (record.kind != FunctionKind::kTruthTable) AddTermLines(block, record, layout.wrap_width);

  lines.emplace_back();  // the separator: blank, kind 0
  return lines;
}

void RenderFunction(Log& log, std::optional<LineIterator> insert_after, int index,
                    const RenderLayout& layout) {
  FunctionRecord& record = log.Record(index);
  DisplayLines block = RenderFunctionLines(record, index, layout);
  DisplayLineList& display = log.display;
  // Read before the splice, after which the list is never empty.
  const bool was_empty = display.lines.empty();
  const LineIterator position =
      (was_empty || !insert_after) ? display.lines.end() : std::next(*insert_after);
  // Taken before the splice, which moves the lines without copying them and leaves block empty.
  // The iterator then points at the same line inside the log.
  const LineIterator first = block.begin();
  display.lines.splice(position, block);
  record.header_line = first;

  display.current = first;
  // Line numbers count from 1: with 10 lines ahead of the block, its first line is number 11.
  display.current_number = static_cast<int>(std::distance(display.lines.begin(), first)) + 1;
  if (was_empty || display.top == display.lines.end()) {
    display.top = first;
    return;
  }
  // Keep the new current line in the window: when it lies below, it becomes the top line.
  int row = 0;
  // Rows count from 0 at the top line, so with 21 visible rows a block starting at row 20 leaves
  // the window alone, and one at row 21 becomes the top. Only the block's first line is tested;
  // its end may lie below the window.
  for (LineIterator it = display.top; it != display.lines.end(); ++it, ++row) {
    if (it == first) {
      if (row >= layout.visible_rows) display.top = first;
      return;
    }
  }
  display.top = first;  // above the window (not done by the log, but kept sane)
}

}  // namespace zel
