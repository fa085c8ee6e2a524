// What the log keeps of each command's results: the commands run in the log window on
// stand-in runners whose answers the tests choose.
#include "app/log_commands.h"

#include <gtest/gtest.h>

#include "support/log_screen_test.h"

namespace zel {
namespace {

using testing_support::AddHypothesis;
using testing_support::AddMinimized;
using testing_support::AddTruthTable;
using testing_support::LogScreenTest;
using testing_support::SetSmallModel;

using Calls = std::vector<std::string>;

// The runner calls that do the work (the loaders are left out).
Calls WorkCalls(const Calls& calls) {
  // The remaining names keep the order in which the runners were called, so a test can compare the
  // whole sequence of a command with one expected list. The loader calls that are dropped here are
  // counted apart, through runners.Calls and the loader's own counters.
  Calls work;
  for (const std::string& call : calls) {
    if (call != "Loader" && call != "WhichFileLoader") work.push_back(call);
  }
  return work;
}

// ---- New truth table: Open, Select Variables, Minimize.

struct NewTableCase {
  // Also becomes the test's name through the generator at the end of the instantiation, so it must
  // be unique in the suite and hold nothing but letters, digits and underscores.
  const char* name;
  bool start_with_truth_table;  // else the log is empty
  KeyCode key;
  // Answers by runner name. A runner without an entry lets the command go on, which is how the
  // rows with an empty map reach the end of the minimization.
  std::map<std::string, ResultCode> results;
  // When set, the ChooseConfigurations callback switches the record to kAlgorithmAkers, and the
  // expected calls then end in MinimizeFast instead of PrimeImplicants and ReduceChart.
  bool akers;
  Calls calls;
  // When false the log must hold as many functions as before, and kind and number below are not
  // looked at.
  bool kept;
  FunctionKind kind;
  // The minimization number of the kept record: 0 for a plain truth table, 1 for a minimized one,
  // because no row starts with a minimized function in the log.
  int number;
  // The log's counter after the command. It starts at 0 on an empty log and at 1 after
  // AddTruthTable, ends one higher when the record is kept, and stands at its starting value again
  // when the record is dropped.
  int serial_counter;
};

// The parameter comes in through WithParamInterface because LogScreenTest is already a fixture;
// TestWithParam would bring in a second ::testing::Test base.
class NewTruthTable : public LogScreenTest, public ::testing::WithParamInterface<NewTableCase> {};

// One body serves all rows: set the answers, press one key, then compare the calls, the number of
// functions, the counter and, for a kept record, its rendering.
TEST_P(NewTruthTable, KeepsOrDropsTheRecordByTheResults) {
  const NewTableCase& c = GetParam();
  if (c.start_with_truth_table) AddTruthTable(log);
  const int before = log.Count();
  runners.results = c.results;
  // The fill callbacks write into the record the command is working on, in the place of the real
  // runner. Without a model set here the record of an Open would have nothing to be rendered from.
  runners.fill["BuildTruthTable"] = [](FunctionRecord& record) {
    SetSmallModel(record, "NEW.ZDM");
  };
  runners.fill["ChooseConfigurations"] = [&](FunctionRecord& record) {
    record.minimize_mask = kOutputOne;
    record.minimized_set_letters = "1";
    if (c.akers) record.algorithm = kAlgorithmAkers;
  };
  terminal.AddKey(c.key);
  RunWindow();
  EXPECT_EQ(WorkCalls(runners.calls), c.calls);
  // This has to be an ASSERT: the block below reads the newest record by its index, which is
  // meaningful only when the record was really added. Indices start at 1, so the newest one is
  // Count().
  ASSERT_EQ(log.Count(), before + (c.kept ? 1 : 0));
  EXPECT_EQ(log.serial_counter, c.serial_counter);
  if (c.kept) {
    const FunctionRecord& record = log.Record(log.Count());
    EXPECT_EQ(record.kind, c.kind);
    EXPECT_EQ(record.minimization_number, c.number);
    // Rendered at the end of the log; its first line is current.
    ASSERT_TRUE(record.header_line.has_value());
    // Positions in the display are compared here, not texts: two functions can have headers that
    // read alike, and only the position shows that the cursor is on the new one.
    EXPECT_EQ(log.display.current, *record.header_line);
    EXPECT_EQ(FunctionEnd(log.display.lines, *record.header_line),
              std::prev(log.display.lines.end()));
    // The number in the expected header can be fixed at #1 because the kept minimized functions of
    // this table are all the first minimization in their log.
    EXPECT_EQ((*record.header_line)->text,
              c.kind == FunctionKind::kTruthTable ? "Truth Table" : "Minimized Truth Table #1");
  }
  // The data set is emptied after every one of them.
  EXPECT_EQ(data.truth_table, nullptr);
  EXPECT_TRUE(data.variables.empty());
}

// No answer is set for any runner, so the command runs through its normal sequence.
const std::map<std::string, ResultCode> kNone;

// What a cancelled ChooseConfigurations does depends on the command. After Open the table just
// built is kept as a plain truth table with counter 1; after Select Variables or Minimize, where
// the log already has the source table, the new record is dropped and the counter stays at 1. On
// an empty log Select Variables and Minimize make the same calls as Open.
INSTANTIATE_TEST_SUITE_P(
    LogCommands, NewTruthTable,
    ::testing::Values(NewTableCase{"OpenMinimizeExactly", false, keys::kAltO, kNone, false,
                                   Calls{"OpenDataFile", "BuildTruthTable", "ChooseConfigurations",
                                         "PrimeImplicants", "ReduceChart"},
                                   true, FunctionKind::kMinimized, 1, 1},
                      NewTableCase{"OpenMinimizeFast", false, keys::kAltO, kNone, true,
                                   Calls{"OpenDataFile", "BuildTruthTable", "ChooseConfigurations",
                                         "MinimizeFast"},
                                   true, FunctionKind::kMinimized, 1, 1},
                      NewTableCase{"OpenChartStuckFinishedByHand",
                                   false,
                                   keys::kAltO,
                                   {{"ReduceChart", kChartStuck}},
                                   false,
                                   Calls{"OpenDataFile", "BuildTruthTable", "ChooseConfigurations",
                                         "PrimeImplicants", "ReduceChart", "MinimizeByHand"},
                                   true,
                                   FunctionKind::kMinimized,
                                   1,
                                   1},
                      NewTableCase{"OpenByHandCancelledDrops",
                                   false,
                                   keys::kAltO,
                                   {{"ReduceChart", kChartStuck}, {"MinimizeByHand", kCancelled}},
                                   false,
                                   Calls{"OpenDataFile", "BuildTruthTable", "ChooseConfigurations",
                                         "PrimeImplicants", "ReduceChart", "MinimizeByHand"},
                                   false,
                                   FunctionKind::kTruthTable,
                                   0,
                                   0},
                      NewTableCase{"OpenCancelledChoiceKeepsTheTruthTable",
                                   false,
                                   keys::kAltO,
                                   {{"ChooseConfigurations", kCancelled}},
                                   false,
                                   Calls{"OpenDataFile", "BuildTruthTable", "ChooseConfigurations"},
                                   true,
                                   FunctionKind::kTruthTable,
                                   0,
                                   1},
                      NewTableCase{"OpenLogKeepsTheTruthTable",
                                   false,
                                   keys::kAltO,
                                   {{"BuildTruthTable", kKeepTruthTable}},
                                   false,
                                   Calls{"OpenDataFile", "BuildTruthTable"},
                                   true,
                                   FunctionKind::kTruthTable,
                                   0,
                                   1},
                      NewTableCase{"OpenBuildCancelledDrops",
                                   false,
                                   keys::kAltO,
                                   {{"BuildTruthTable", kCancelled}},
                                   false,
                                   Calls{"OpenDataFile", "BuildTruthTable"},
                                   false,
                                   FunctionKind::kTruthTable,
                                   0,
                                   0},
                      NewTableCase{"OpenFileCancelledDrops",
                                   false,
                                   keys::kAltO,
                                   {{"OpenDataFile", kCancelled}},
                                   false,
                                   Calls{"OpenDataFile"},
                                   false,
                                   FunctionKind::kTruthTable,
                                   0,
                                   0},
                      NewTableCase{"OpenDeclinedChangedFileDrops",
                                   false,
                                   keys::kAltO,
                                   {{"OpenDataFile", kChangedFileDeclined}},
                                   false,
                                   Calls{"OpenDataFile"},
                                   false,
                                   FunctionKind::kTruthTable,
                                   0,
                                   0},
                      NewTableCase{"OpenNoCaseEnteredDrops",
                                   false,
                                   keys::kAltO,
                                   {{"BuildTruthTable", kNoCaseEntered}},
                                   false,
                                   Calls{"OpenDataFile", "BuildTruthTable"},
                                   false,
                                   FunctionKind::kTruthTable,
                                   0,
                                   0},
                      NewTableCase{"OpenFailedMinimizationDrops",
                                   false,
                                   keys::kAltO,
                                   {{"PrimeImplicants", kOutOfMemory}},
                                   false,
                                   Calls{"OpenDataFile", "BuildTruthTable", "ChooseConfigurations",
                                         "PrimeImplicants"},
                                   false,
                                   FunctionKind::kTruthTable,
                                   0,
                                   0},
                      NewTableCase{"SelectVariablesOnAnEmptyLogIsOpen",
                                   false,
                                   keys::kAltV,
                                   {{"BuildTruthTable", kKeepTruthTable}},
                                   false,
                                   Calls{"OpenDataFile", "BuildTruthTable"},
                                   true,
                                   FunctionKind::kTruthTable,
                                   0,
                                   1},
                      NewTableCase{"MinimizeOnAnEmptyLogIsOpen",
                                   false,
                                   keys::kAltZ,
                                   {{"BuildTruthTable", kKeepTruthTable}},
                                   false,
                                   Calls{"OpenDataFile", "BuildTruthTable"},
                                   true,
                                   FunctionKind::kTruthTable,
                                   0,
                                   1},
                      NewTableCase{"SelectVariablesLog",
                                   true,
                                   keys::kAltV,
                                   {{"BuildTruthTable", kKeepTruthTable}},
                                   false,
                                   Calls{"BuildTruthTable"},
                                   true,
                                   FunctionKind::kTruthTable,
                                   0,
                                   2},
                      NewTableCase{"SelectVariablesMinimize", true, keys::kAltV, kNone, false,
                                   Calls{"BuildTruthTable", "ChooseConfigurations",
                                         "PrimeImplicants", "ReduceChart"},
                                   true, FunctionKind::kMinimized, 1, 2},
                      NewTableCase{"SelectVariablesCancelledChoiceDrops",
                                   true,
                                   keys::kAltV,
                                   {{"ChooseConfigurations", kCancelled}},
                                   false,
                                   Calls{"BuildTruthTable", "ChooseConfigurations"},
                                   false,
                                   FunctionKind::kTruthTable,
                                   0,
                                   1},
                      NewTableCase{"MinimizeATruthTable", true, keys::kAltZ, kNone, false,
                                   Calls{"BuildOutputArray", "ChooseConfigurations",
                                         "PrimeImplicants", "ReduceChart"},
                                   true, FunctionKind::kMinimized, 1, 2},
                      NewTableCase{"MinimizeCancelledChoiceDrops",
                                   true,
                                   keys::kAltZ,
                                   {{"ChooseConfigurations", kCancelled}},
                                   false,
                                   Calls{"BuildOutputArray", "ChooseConfigurations"},
                                   false,
                                   FunctionKind::kTruthTable,
                                   0,
                                   1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LogScreenTest, SelectVariablesReadsOnlyTheNamesAndCopiesTheModelAndSelectIf) {
  const int i = AddTruthTable(log);
  log.Record(i).select_if.push_back(SelectIfCondition{});
  // This answer ends the command after the build, so the record stays a truth table and no
  // configurations are chosen.
  runners.results["BuildTruthTable"] = kKeepTruthTable;
  // The address is kept to be compared with the log's second record at the end: the runner must
  // have worked on the very record that the log holds, not on a copy that was put in later.
  FunctionRecord* seen = nullptr;
  runners.fill["BuildTruthTable"] = [&](FunctionRecord& record) {
    seen = &record;
    EXPECT_EQ(record.file_name, "SMALL.ZDM");
    EXPECT_EQ(record.select_if.size(), 1u);
    EXPECT_TRUE(record.output_codes.empty());  // not a full copy
    EXPECT_EQ(record.data_set_serial, 2);      // a new opening of the file
  };
  terminal.AddKey(keys::kAltV);
  RunWindow();
  // The names were loaded once, but the command itself did not read the cases before it handed the
  // record to BuildTruthTable.
  EXPECT_EQ(runners.loader.names_loaded, 1);
  EXPECT_EQ(runners.loader.tables_read, 0);
  EXPECT_EQ(seen, &log.Record(2));
}

TEST_F(LogScreenTest, MinimizeReadsTheCasesAndTakesTheSourcesSerial) {
  AddTruthTable(log);
  // Set by the callback and tested for null afterwards. If the runner were never called, the
  // expectations inside the callback would be skipped without a failure, and this is what shows
  // it.
  FunctionRecord* minimized = nullptr;
  runners.fill["ChooseConfigurations"] = [&](FunctionRecord& record) {
    minimized = &record;
    EXPECT_EQ(record.output_codes.size(), 4u);  // a full copy
    EXPECT_EQ(record.data_set_serial, 1);
    EXPECT_EQ(data.truth_table, &record);
  };
  terminal.AddKey(keys::kAltZ);
  RunWindow();
  EXPECT_EQ(runners.loader.names_loaded, 1);
  EXPECT_EQ(runners.loader.tables_read, 1);
  ASSERT_NE(minimized, nullptr);
  // The minimized record belongs to the same opening of the file as its source and so shares
  // serial 1, even though the log's counter moves on to 2 when such a record is kept.
  EXPECT_EQ(log.Record(2).data_set_serial, 1);
}

TEST_F(LogScreenTest, AFailedReloadForMinimizeDropsTheRecord) {
  AddTruthTable(log);
  // The names still load; it is the reading of the cases that fails. The new record must be gone
  // before any configuration is chosen, and the counter back at 1, the value of the source table.
  runners.loader.cases_result = kFileNotFound;
  terminal.AddKey(keys::kAltZ);
  RunWindow();
  EXPECT_EQ(log.Count(), 1);
  EXPECT_EQ(runners.Calls("ChooseConfigurations"), 0);
  EXPECT_EQ(log.serial_counter, 1);
}

TEST_F(LogScreenTest, MinimizationNumbersCountOnAfterADeletion) {
  AddMinimized(log);
  AddMinimized(log);
  // The two Alt-D presses together take away one function, as the final count shows: 2 - 1 + 1 =
  // 2. The new table is number 3, so the number comes from a running count and not from the
  // functions left, which would give 2 again.
  terminal.AddKeys({keys::kAltD, keys::kAltD, keys::kAltO});
  runners.fill["BuildTruthTable"] = [](FunctionRecord& record) { SetSmallModel(record); };
  RunWindow();
  ASSERT_EQ(log.Count(), 2);
  EXPECT_EQ(log.Record(2).minimization_number, 3);
}

// ---- Derived functions.

TEST_F(LogScreenTest, AComplementIsShownDirectlyBelowItsSource) {
  AddMinimized(log);
  AddMinimized(log);
  runners.fill["Complement"] = [](FunctionRecord& record) {
    record.kind = FunctionKind::kMinimizedComplement;
  };
  // The cursor starts on the function added last, #2, and '-' moves it up to #1, which becomes the
  // source of the complement.
  terminal.AddKeys({'-', keys::kAltC});
  RunWindow();
  ASSERT_EQ(log.Count(), 3);
  EXPECT_EQ(runners.sources, std::vector<FunctionRecord*>{&log.Record(1)});
  // Record indices follow the order of adding, so the complement is record 3 although it stands
  // second on the screen. Code that needs the screen order has to walk the display lines, as the
  // loop below does.
  const FunctionRecord& complement = log.Record(3);
  EXPECT_EQ(complement.minimization_number, 1);
  EXPECT_EQ(complement.data_set_serial, log.Record(1).data_set_serial);
  // Order on screen: #1, its complement, #2.
  std::vector<std::string> headers;
  for (const DisplayLine& line : log.display.lines) {
    // A nonzero function_index marks the header line of a function; the other lines are its body
    // and are left out of the comparison.
    if (line.function_index != 0) headers.push_back(line.text);
  }
  EXPECT_EQ(headers, (std::vector<std::string>{"Minimized Truth Table #1",
                                               "Complement of Minimized Truth Table #1",
                                               "Minimized Truth Table #2"}));
  EXPECT_EQ(log.display.current, *complement.header_line);
}

TEST_F(LogScreenTest, TheComplementOfAHypothesisGetsItsTitleAndTheLink) {
  AddHypothesis(log);
  // The callback sets nothing but the kind, so the title, its emphasis and the link checked below
  // have to come from the work done around the runner.
  runners.fill["Complement"] = [](FunctionRecord& record) {
    record.kind = FunctionKind::kHypothesisComplement;
  };
  terminal.AddKey(keys::kAltC);
  RunWindow();
  ASSERT_EQ(log.Count(), 2);
  const FunctionRecord& complement = log.Record(2);
  ASSERT_EQ(complement.title_lines.size(), 1u);
  EXPECT_EQ(complement.title_lines[0].text, "Complement of Hypothesis H1");
  EXPECT_EQ(complement.title_lines[0].emphasis, 1);
  EXPECT_EQ(complement.title_lines[0].kind, FunctionKind::kHypothesisComplement);
  // The link is the address of the log's own record, which ties the hypothesis to its complement;
  // it would dangle if the complement were moved or removed without the link being updated.
  EXPECT_EQ(log.Record(1).complement_link, &log.Record(2));
}

TEST_F(LogScreenTest, AFailedComplementOrAssumptionsAddsNothing) {
  AddMinimized(log, kOutputDontCare);
  runners.results["Complement"] = kCancelled;
  runners.results["Assumptions"] = kNoDontCareUsed;
  // The second command also shows that the window goes on normally after the first has failed:
  // both runners are reached once, and neither leaves a record behind.
  terminal.AddKeys({keys::kAltC, keys::kAltA});
  RunWindow();
  EXPECT_EQ(log.Count(), 1);
  EXPECT_EQ(runners.Calls("Complement"), 1);
  EXPECT_EQ(runners.Calls("Assumptions"), 1);
}

// An allocation that fails past every reserve check ends the command, not the program: its
// new function goes, the log stays and the next command runs.
TEST_F(LogScreenTest, ACommandThatRunsOutOfMemoryIsGivenUpAndTheLogStays) {
  AddMinimized(log, kOutputDontCare);
  // Throwing from inside the runner stands for an allocation that fails in the middle of the work,
  // when the new record already exists and has to be taken out again.
  runners.fill["Complement"] = [](FunctionRecord&) { throw std::bad_alloc(); };
  runners.fill["Assumptions"] = [](FunctionRecord& record) {
    record.kind = FunctionKind::kAssumptions;
  };
  // Alt-C throws and brings up the message box, Alt-O answers the box, and Alt-A is the next
  // command. Alt-O must not open a file here: that would add a third function to the two expected
  // below.
  terminal.AddKeys({keys::kAltC, keys::kAltO, keys::kAltA});
  RunWindow();
  EXPECT_EQ(runners.Calls("Complement"), 1);
  ASSERT_EQ(log.Count(), 2);  // the first function and the assumptions
  EXPECT_EQ((*log.Record(2).header_line)->text, "Assumptions for Minimized Truth Table #1");
  // The box was up when its Alt-O was pressed (the second key).
  ASSERT_GE(terminal.Shots(), 2u);
  // All 25 rows are joined into one string, so the search does not depend on the row where the box
  // is drawn, and the whole screen is printed if the text is missing. Before counts keys from 0,
  // so Before(1) is the screen ahead of the second key.
  std::string box;
  for (int row = 1; row <= 25; ++row) box += terminal.Before(1).ReadRow(row) + "\n";
  EXPECT_NE(box.find(" ZEL Ran Out of Memory.  The Command was "), std::string::npos) << box;
}

TEST_F(LogScreenTest, AssumptionsOfAFunctionThatUsedDontCares) {
  AddMinimized(log, kOutputDontCare);
  runners.fill["Assumptions"] = [](FunctionRecord& record) {
    record.kind = FunctionKind::kAssumptions;
  };
  terminal.AddKey(keys::kAltA);
  RunWindow();
  ASSERT_EQ(log.Count(), 2);
  EXPECT_EQ((*log.Record(2).header_line)->text, "Assumptions for Minimized Truth Table #1");
}

// ---- Hypotheses.

TEST_F(LogScreenTest, AHypothesisOnAMinimizedFunction) {
  AddMinimized(log);
  runners.fill["EditHypothesis"] = [](FunctionRecord& record) {
    // The kind has to be set before the editor opens; the editor in turn supplies the title, which
    // the new record has from nowhere else in this test.
    EXPECT_EQ(record.kind, FunctionKind::kHypothesis);
    DisplayLine title;
    title.text = "Hypothesis H1";
    title.emphasis = 1;
    record.title_lines.push_back(title);
  };
  terminal.AddKey(keys::kAltH);
  RunWindow();
  ASSERT_EQ(log.Count(), 2);
  EXPECT_EQ(runners.hypothesis_number, 1);
  // Null tells the editor that it starts a new hypothesis. When the source is itself a hypothesis,
  // its record is passed here instead.
  EXPECT_EQ(runners.hypothesis_edited, nullptr);
  EXPECT_EQ(log.Record(2).kind, FunctionKind::kHypothesis);
  EXPECT_EQ(log.Record(2).data_set_serial, log.Record(1).data_set_serial);
  EXPECT_EQ(log.hypothesis_counter, 1);
}

TEST_F(LogScreenTest, AHypothesisTakesTheSelectIfListOfItsSource) {
  AddMinimized(log);
  SelectIfCondition condition;
  condition.condition_text = "AGE > 30";
  log.Record(1).select_if.push_back(condition);
  bool had_it = false;
  runners.fill["EditHypothesis"] = [&](FunctionRecord& record) {
    // Noted while the editor runs, because the list must already be in the record then. Looking
    // only at the finished record would not notice a list copied after the editor had closed.
    had_it = record.select_if.size() == 1;
  };
  terminal.AddKey(keys::kAltH);
  RunWindow();
  EXPECT_TRUE(had_it);
  ASSERT_EQ(log.Count(), 2);
  ASSERT_EQ(log.Record(2).select_if.size(), 1u);
  EXPECT_EQ(log.Record(2).select_if.front().condition_text, "AGE > 30");
}

TEST_F(LogScreenTest, EditingAHypothesisAddsANewOneAndCancelGivesTheNumberBack) {
  AddHypothesis(log);  // H1
  runners.results["EditHypothesis"] = kCancelled;
  terminal.AddKey(keys::kAltH);
  RunWindow();
  // The number 2 is given out before the editor opens. The cancel takes it back, so the counter is
  // at 1 again and the next hypothesis will be H2 with no gap.
  EXPECT_EQ(runners.hypothesis_number, 2);
  EXPECT_EQ(runners.hypothesis_edited, &log.Record(1));
  EXPECT_EQ(log.Count(), 1);
  EXPECT_EQ(log.hypothesis_counter, 1);
}

// ---- Intersections and graphs.

TEST_F(LogScreenTest, AnIntersectionOfTheMarkedFunctionsGoesToTheEnd) {
  AddMinimized(log);
  AddMinimized(log);
  AddMinimized(log);
  // From #3 the keys mark #3, go up two functions and mark #1; #2 stays unmarked.
  terminal.AddKeys({'I', '-', '-', 'I', keys::kAltI});
  RunWindow();
  EXPECT_EQ(WorkCalls(runners.calls), (Calls{"Intersection", "ReduceChart"}));
  // The marked functions reach the runner in log order, #1 before #3, although #3 was marked
  // first.
  EXPECT_EQ(runners.marked, (std::vector<FunctionRecord*>{&log.Record(1), &log.Record(3)}));
  ASSERT_EQ(log.Count(), 4);
  EXPECT_EQ(log.Record(4).kind, FunctionKind::kIntersection);
  EXPECT_EQ(FunctionEnd(log.display.lines, *log.Record(4).header_line),
            std::prev(log.display.lines.end()));
}

TEST_F(LogScreenTest, AStuckIntersectionChartIsFinishedByHandAndAnEmptyOneDropped) {
  AddMinimized(log);
  AddMinimized(log);
  runners.results["ReduceChart"] = kChartStuck;
  runners.results["MinimizeByHand"] = kCancelled;
  terminal.AddKeys({'I', '-', 'I', keys::kAltI});
  RunWindow();
  EXPECT_EQ(WorkCalls(runners.calls), (Calls{"Intersection", "ReduceChart", "MinimizeByHand"}));
  EXPECT_EQ(log.Count(), 2);
  // The recorded calls are emptied so that the next comparison sees the second command alone.
  // Assigning a whole new map also removes the earlier answers for ReduceChart and MinimizeByHand.
  runners.calls.clear();
  runners.results = {{"Intersection", kIntersectionEmpty}};
  // No function is marked again: the marks are still there because the first intersection was not
  // added.
  terminal.AddKey(keys::kAltI);
  RunWindow();
  EXPECT_EQ(WorkCalls(runners.calls), Calls{"Intersection"});
  EXPECT_EQ(log.Count(), 2);
}

TEST_F(LogScreenTest, TheMarksOfAnIntersectionGoOnlyOnceItIsAdded) {
  // Each case gives the runners' answers and whether the intersection is added in the end. The
  // failing cases stop at different places: in the intersection itself, in the chart and in the
  // cover by hand.
  struct Case {
    std::map<std::string, ResultCode> results;
    bool added;
  };
  for (const Case& test :
       std::vector<Case>{{{}, true},
                         {{{"Intersection", kCancelled}}, false},  // Esc in the search
                         {{{"Intersection", kIntersectionNotCompatible}}, false},
                         {{{"Intersection", kIntersectionEmpty}}, false},
                         {{{"ReduceChart", kCancelled}}, false},
                         {{{"ReduceChart", kChartStuck}, {"MinimizeByHand", kCancelled}}, false}}) {
    // Each round starts from an emptied display and log, so the three functions added next are
    // again records 1 to 3 and carry no marks from the round before.
    log.display.Clear();
    while (log.Count() > 0) log.DropLastFunction();
    AddMinimized(log);
    AddMinimized(log);
    AddMinimized(log);
    runners.results = test.results;
    terminal.AddKeys({'I', '-', '-', 'I', keys::kAltI});
    RunWindow();
    ASSERT_EQ(log.Count(), test.added ? 4 : 3);
    // The value expected on both marked functions: cleared once the intersection is in the log,
    // otherwise unchanged, so that the user can try again without marking anew. #2 was never
    // marked and must stay so in both cases.
    const std::uint8_t kept = test.added ? kMarkNone : kMarkIntersection;
    EXPECT_EQ(MarkOf(1), kept);
    EXPECT_EQ(MarkOf(2), kMarkNone);
    EXPECT_EQ(MarkOf(3), kept);
  }
}

TEST_F(LogScreenTest, IntersectionsAndGraphsTakeTheSelectIfListOfTheirSource) {
  AddMinimized(log);
  AddMinimized(log);
  SelectIfCondition condition;
  condition.condition_text = "AGE > 30";
  // Only #2 gets a condition. A result that took its list from #1, the first of the marked
  // functions, would come out empty and fail below.
  log.Record(2).select_if.push_back(condition);
  terminal.AddKeys({'I', '-', 'I', '+', keys::kAltI});  // the cursor on #2
  // The '-' presses bring the cursor to #1, which gets the Y; '+' goes on to #2, which gets the X.
  // The graph then takes its list from the X function.
  terminal.AddKeys({'-', '-', 'Y', '+', 'X', keys::kAltG});
  RunWindow();
  ASSERT_EQ(log.Count(), 4);
  for (int i : {3, 4}) {
    ASSERT_EQ(log.Record(i).select_if.size(), 1u) << i;
    EXPECT_EQ(log.Record(i).select_if.front().condition_text, "AGE > 30");
  }
}

TEST_F(LogScreenTest, AGraphOfTheXMarkedFunctionAgainstTheYMarkedOnes) {
  AddMinimized(log);
  AddMinimized(log);
  AddMinimized(log);
  // From the bottom up this marks #3 with Y, #2 with X and #1 with Y. The Y functions arrive in
  // marked, in log order, and the X function arrives as the source.
  terminal.AddKeys({'Y', '-', 'X', '-', 'Y', '+', keys::kAltG});
  RunWindow();
  EXPECT_EQ(WorkCalls(runners.calls), Calls{"Graph"});
  EXPECT_EQ(runners.marked, (std::vector<FunctionRecord*>{&log.Record(1), &log.Record(3)}));
  EXPECT_EQ(runners.sources, std::vector<FunctionRecord*>{&log.Record(2)});
  ASSERT_EQ(log.Count(), 4);
  EXPECT_EQ(log.Record(4).kind, FunctionKind::kGraph);
  EXPECT_EQ(log.Record(4).data_set_serial, log.Record(2).data_set_serial);
}

TEST_F(LogScreenTest, AnIncompatibleGraphIsDropped) {
  AddMinimized(log);
  AddMinimized(log);
  runners.results["Graph"] = kGraphNotCompatible;
  terminal.AddKeys({'Y', '-', 'X', keys::kAltG});
  RunWindow();
  EXPECT_EQ(runners.Calls("Graph"), 1);
  EXPECT_EQ(log.Count(), 2);
}

// ---- Editors and the new data file.

TEST_F(LogScreenTest, AnEditorThatSavedNothingAddsNothing) {
  AddMinimized(log);
  // Read inside the callback because the editor's record is gone when the test could look at it.
  // While it is being edited, the record has no lines of its own and points at the header of its
  // source.
  bool header_pointed_at_source = false;
  runners.fill["EditTruthTable"] = [&](FunctionRecord& record) {
    header_pointed_at_source = record.header_line == log.Record(1).header_line;
  };
  terminal.AddKey(keys::kAltT);
  RunWindow();
  EXPECT_TRUE(header_pointed_at_source);
  EXPECT_EQ(log.Count(), 1);
  // The counter is back at the value of the source, so an editor closed without saving leaves no
  // gap in the serials.
  EXPECT_EQ(log.serial_counter, 1);
  EXPECT_EQ(runners.loader.tables_read, 1);
  EXPECT_EQ(data.truth_table, nullptr);
}

TEST_F(LogScreenTest, AnEditorThatSavedANewFileAddsItsTruthTable) {
  const int i = AddMinimized(log);
  // The condition belongs to the source. The table made from the saved file must come without it,
  // which the check for an empty select_if below relies on.
  log.Record(i).select_if.push_back(SelectIfCondition{});
  runners.outcomes["EditRawData"] = EditorOutcome::kSavedNewDataFile;
  runners.fill["EditRawData"] = [](FunctionRecord& record) { record.file_name = "SAVED.ZDM"; };
  terminal.AddKey(keys::kAltR);
  RunWindow();
  EXPECT_EQ(WorkCalls(runners.calls), (Calls{"EditRawData", "BuildOutputArray"}));
  ASSERT_EQ(log.Count(), 2);
  const FunctionRecord& saved = log.Record(2);
  EXPECT_EQ(saved.kind, FunctionKind::kTruthTable);
  EXPECT_EQ(saved.minimization_number, 0);
  EXPECT_TRUE(saved.select_if.empty());
  // The saved file counts as a new opening: the source has serial 1 and this record gets 2.
  EXPECT_EQ(saved.data_set_serial, 2);
  EXPECT_EQ((*saved.header_line)->text, "Truth Table");
  EXPECT_EQ(FunctionEnd(log.display.lines, *saved.header_line), std::prev(log.display.lines.end()));
}

TEST_F(LogScreenTest, AnEditorWhoseDataCannotBeReloadedDoesNotRun) {
  AddMinimized(log);
  // Here the names themselves cannot be loaded, and the editor stays closed. A file that loads but
  // yields no case is treated differently, as the next test shows.
  runners.loader.names_result = kFileNotFound;
  terminal.AddKey(keys::kAltT);
  RunWindow();
  EXPECT_EQ(runners.Calls("EditTruthTable"), 0);
  EXPECT_EQ(log.Count(), 1);
}

TEST_F(LogScreenTest, AReloadWithoutACaseStillOpensTheEditorWhichFileLoaderReports) {
  AddMinimized(log);
  runners.loader.cases_result = kNoCaseEntered;
  // Starts at 1 so that the 0 expected below can only come from the callback, which proves that
  // the editor was opened and that it saw no configurations.
  std::size_t configurations = 1;
  runners.fill["EditTruthTable"] = [&](FunctionRecord&) {
    configurations = data.configurations.size();
  };
  terminal.AddKey(keys::kAltT);
  RunWindow();
  EXPECT_EQ(runners.Calls("EditTruthTable"), 1);
  EXPECT_EQ(configurations, 0u);
  EXPECT_EQ(runners.Calls("WhichFileLoader"), 1);  // reported as Which File reports
  EXPECT_EQ(runners.loader.tables_read, 1);
  EXPECT_EQ(runners.Calls("Loader"), 0);
  EXPECT_EQ(log.Count(), 1);
}

TEST_F(LogScreenTest, AfterASaveTheNewTruthTableIsReadFromTheSavedFile) {
  AddMinimized(log);
  // Filled when the output codes are built, to show that the record already names the saved file
  // at that moment.
  std::string read_from;
  runners.outcomes["EditTruthTable"] = EditorOutcome::kSavedNewDataFile;
  runners.fill["EditTruthTable"] = [&](FunctionRecord& record) {
    record.file_name = "SAVED.ZVN";
    // Leaves an entry in the shared data, as an editor would, so that the data set is not empty
    // when the command goes on to the saved file.
    data.configurations.emplace_back();  // what the editor showed
  };
  runners.fill["BuildOutputArray"] = [&](FunctionRecord& record) { read_from = record.file_name; };
  terminal.AddKey(keys::kAltT);
  RunWindow();
  // Read once for the editor, once more from the saved file before the output codes.
  EXPECT_EQ(runners.loader.names_loaded, 2);
  EXPECT_EQ(runners.loader.tables_read, 2);
  EXPECT_EQ(runners.Calls("Loader"), 2);
  EXPECT_EQ(read_from, "SAVED.ZVN");
  ASSERT_EQ(log.Count(), 2);
  EXPECT_EQ(log.Record(2).file_name, "SAVED.ZVN");
}

TEST_F(LogScreenTest, ANewDataFileIsEnteredAndAddedAsATruthTable) {
  runners.create_data_file = DialogChoice::kAccepted;
  runners.outcomes["EditRawData"] = EditorOutcome::kSavedNewDataFile;
  // The log is empty, so there is no source to copy a model from; the callback has to supply the
  // file name and the model that the new table is rendered with.
  runners.fill["EditRawData"] = [](FunctionRecord& record) { SetSmallModel(record, "NEW.ZDM"); };
  terminal.AddKey(keys::kAltN);
  RunWindow();
  EXPECT_EQ(WorkCalls(runners.calls), (Calls{"CreateDataFile", "EditRawData", "BuildOutputArray"}));
  ASSERT_EQ(log.Count(), 1);
  EXPECT_EQ(log.Record(1).kind, FunctionKind::kTruthTable);
  EXPECT_EQ(log.Record(1).data_set_serial, 1);
}

TEST_F(LogScreenTest, ANewDataFileNotCreatedAddsNothing) {
  runners.create_data_file = DialogChoice::kDismissed;
  // With this answer the editor would add a table if it were opened, so the empty log below shows
  // that the command stopped at the dismissed dialog.
  runners.outcomes["EditRawData"] = EditorOutcome::kSavedNewDataFile;  // never asked
  terminal.AddKey(keys::kAltN);
  RunWindow();
  EXPECT_EQ(WorkCalls(runners.calls), Calls{"CreateDataFile"});
  EXPECT_EQ(log.Count(), 0);
  EXPECT_EQ(log.serial_counter, 0);
}

TEST_F(LogScreenTest, ANewDataFileNotSavedAddsNothing) {
  runners.create_data_file = DialogChoice::kAccepted;
  runners.outcomes["EditRawData"] = EditorOutcome::kNothingSaved;
  terminal.AddKey(keys::kAltN);
  RunWindow();
  EXPECT_EQ(WorkCalls(runners.calls), (Calls{"CreateDataFile", "EditRawData"}));
  EXPECT_EQ(log.Count(), 0);
  EXPECT_EQ(log.serial_counter, 0);
}

// ---- Which File, view, file types.

TEST_F(LogScreenTest, WhichFileReloadsTheFunctionsDataWithItsCases) {
  AddMinimized(log);
  // Any number that is not a default would do: it has to travel from the loader through the shared
  // data to ShowDataFile, where shown_cases picks it up.
  runners.loader.cases = 42;
  terminal.AddKey(keys::kAltW);
  RunWindow();
  EXPECT_EQ(runners.Calls("WhichFileLoader"), 1);
  EXPECT_EQ(runners.Calls("ShowDataFile"), 1);
  EXPECT_EQ(runners.shown_cases, 42u);
}

TEST_F(LogScreenTest, WhichFileShowsNothingWhenTheReloadFails) {
  AddMinimized(log);
  runners.loader.names_result = kFileNotFound;
  // The key is pressed twice to show that a failed reload is not remembered: the window still
  // takes commands, and the second press tries the file again, which makes two loads of the names.
  terminal.AddKeys({keys::kAltW, keys::kAltW});
  RunWindow();
  EXPECT_EQ(runners.Calls("ShowDataFile"), 0);
  EXPECT_EQ(runners.loader.names_loaded, 2);
}

TEST_F(LogScreenTest, CommandsOnTheEmptyLogDoNothing) {
  terminal.AddKeys({'-', '+', 'C', 'I', 'X', 'Y', keys::kAltW, keys::kAltC, keys::kAltA,
                    keys::kAltH, keys::kAltI, keys::kAltG, keys::kAltL, keys::kAltU, keys::kAltT,
                    keys::kAltR, keys::kF2});
  RunWindow();
  // All calls are checked here, loaders included, so no command may even start a reload. The
  // front() in the message is evaluated only on failure, when the list has an element.
  EXPECT_TRUE(runners.calls.empty()) << runners.calls.front();
  EXPECT_EQ(log.Count(), 0);
  // The script has 17 keys and Before counts from 0, so this is the screen ahead of the last one,
  // F2: the 16 keys before it have left nothing on row 25.
  EXPECT_EQ(terminal.Before(16).ReadRow(25), std::string(80, ' '));
}

TEST_F(LogScreenTest, ViewFunctionOnlyForFunctionsBeyondTruthTables) {
  AddTruthTable(log);
  AddMinimized(log);
  // The first Alt-U falls on the minimized function and opens the viewer; '-' goes up to the truth
  // table, where the second does nothing. It does not read the data either, so tables_read stays
  // at 1.
  terminal.AddKeys({keys::kAltU, '-', keys::kAltU});
  RunWindow();
  EXPECT_EQ(runners.Calls("ViewFunction"), 1);
  EXPECT_EQ(runners.loader.tables_read, 1);
}

TEST_F(LogScreenTest, TheMapOpensOnTruthTablesAndMinimizedFunctionsAlike) {
  AddTruthTable(log);
  AddMinimized(log);
  terminal.AddKeys({keys::kAltJ, '-', keys::kAltJ});
  RunWindow();
  EXPECT_EQ(runners.Calls("ShowMap"), 2);
  // The data is read again for each opening, once for the minimized function and once for the
  // truth table above it.
  EXPECT_EQ(runners.loader.tables_read, 2);
}

// A data file that is gone or unreadable: the error is reported as Which File reports it and
// the viewer does not open on figures of nothing.
TEST_F(LogScreenTest, ViewFunctionReportsAFailedReloadAndDoesNotOpen) {
  AddMinimized(log);
  // The reload has two stages, the names and then the cases, and each round makes one of them
  // fail. In the second round the names are already loaded when the error comes, so there is
  // something to clear away.
  for (const bool names_fail : {true, false}) {
    // Without this the calls of the first round would still be counted in the second, and
    // WhichFileLoader would come to 2.
    runners.calls.clear();
    runners.loader.names_result = names_fail ? ResultCode{kFileNotFound} : kOk;
    runners.loader.cases_result = names_fail ? kOk : ResultCode{kFileNotFound};
    terminal.AddKey(keys::kAltU);
    RunWindow();
    EXPECT_EQ(runners.Calls("WhichFileLoader"), 1);
    EXPECT_EQ(runners.Calls("ViewFunction"), 0);
    EXPECT_EQ(data.truth_table, nullptr) << "half-loaded data does not pass for the function's";
  }
}

}  // namespace
}  // namespace zel
