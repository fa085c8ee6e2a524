// The hypothesis editor from the log as a user does it: a hypothesis typed on a minimized
// truth table, its complement, an edited second version and its intersection with the
// solution.
#include <gtest/gtest.h>

#include "support/log_session.h"

namespace zel {
namespace {

class HypothesisInLogTest : public testing_support::LogSessionTest {
 protected:
  std::vector<std::string> Headers() const {
    std::vector<std::string> headers;
    for (const DisplayLine& line : log.display.lines) {
      if (line.function_index != 0) headers.push_back(line.text);
    }
    return headers;
  }
  std::vector<std::string> Texts(const FunctionRecord& record) const {
    std::vector<std::string> texts;
    for (const Term& term : record.terms) texts.push_back(term.text);
    return texts;
  }
};

TEST_F(HypothesisInLogTest, TypeAddComplementEditAndIntersect) {
  OpenFile("DEMOCRAT.ZDM");
  Build("SURVIVED", "DEVELOP URBAN LITERATE INDUSTRY STABLE");
  terminal.AddKeys({'1', keys::kTab, 'L', keys::kAltO, keys::kF9});  // #1
  // Hypothesis H1: DEVELOP STABLE + DEVELOP LITERATE.
  terminal.AddKey(keys::kAltH);
  terminal.AddText("1---1");
  terminal.AddKey(keys::kEnter);
  terminal.AddText("1-1");
  terminal.AddKeys({keys::kAltX, keys::kAltA});
  terminal.AddKey(keys::kAltC);  // its complement, below it
  // Edit H1 into H2: the second line's LITERATE becomes literate.
  terminal.AddKeys(
      {'-', keys::kAltH, keys::kDown, keys::kRight, keys::kRight, '0', keys::kAltX, keys::kAltA});
  // A new hypothesis left at once, and one with every line blank: neither takes a number.
  terminal.AddKeys({keys::kCtrlPgUp, keys::kAltH, keys::kAltX});
  terminal.AddKeys({keys::kAltH, '1', keys::kLeft, '-', keys::kAltX, keys::kAltA, keys::kEnter});
  // Intersect H2 with the solution #1: mark #1, then H2 (shown below H1, its source), and go.
  terminal.AddKeys({'I', '+', '+', 'I', keys::kAltI, keys::kF9});
  RunSession();

  ASSERT_EQ(log.Count(), 5) << LogDump();
  EXPECT_EQ(Headers(), (std::vector<std::string>{"Minimized Truth Table #1", "File: DEMOCRAT.ZDM",
                                                 "File: DEMOCRAT.ZDM", "File: DEMOCRAT.ZDM",
                                                 "File: DEMOCRAT.ZDM"}))
      << LogDump();
  const FunctionRecord& h1 = log.Record(2);
  const FunctionRecord& complement = log.Record(3);
  const FunctionRecord& h2 = log.Record(4);
  const FunctionRecord& intersection = log.Record(5);
  EXPECT_EQ(h1.kind, FunctionKind::kHypothesis);
  EXPECT_EQ(Texts(h1), (std::vector<std::string>{"1---1", "1-1--"}));
  EXPECT_EQ(h1.title_lines.at(0).text, "Hypothesis H1");
  EXPECT_EQ(complement.kind, FunctionKind::kHypothesisComplement);
  EXPECT_EQ(complement.title_lines.at(0).text, "Complement of Hypothesis H1");
  EXPECT_EQ(h1.complement_link, &complement);
  EXPECT_EQ(Texts(h2), (std::vector<std::string>{"1---1", "1-0--"}));
  EXPECT_EQ(h2.title_lines.at(0).text, "Hypothesis H2");
  EXPECT_EQ(log.hypothesis_counter, 2);
  EXPECT_EQ(intersection.kind, FunctionKind::kIntersection);
  EXPECT_EQ(intersection.title_lines.at(0).text, "Intersection of Truth Table #1 & Hypothesis H2");
  // #1 is DEVELOP STABLE; H2 is DEVELOP STABLE + DEVELOP literate: they share DEVELOP STABLE.
  EXPECT_EQ(Texts(intersection), std::vector<std::string>{"1---1"});
  // The order in the log: #1, H1, H2 (right after its source), H1's complement, and the
  // intersection at the end.
  std::vector<std::string> titles;
  for (const DisplayLine& line : log.display.lines) {
    if (line.emphasis == 1 &&
        (line.text.rfind("Hypothesis", 0) == 0 || line.text.rfind("Complement", 0) == 0 ||
         line.text.rfind("Intersection", 0) == 0)) {
      titles.push_back(line.text);
    }
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Hypothesis H1", "Hypothesis H2",
                                              "Complement of Hypothesis H1",
                                              "Intersection of Truth Table #1 & Hypothesis H2"}))
      << LogDump();
  EXPECT_EQ(terminal.ReadsPastEnd(), 0) << LogDump();
}

}  // namespace
}  // namespace zel
