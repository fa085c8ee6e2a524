// Stand-in command runners and data-set loader whose answers a test sets, for the tests of
// the main screen and the benchmarks that run it: the one implementation of the interface
// beside the screens' own.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/command_runners.h"
#include "data/data_set.h"
#include "log/log.h"
#include "terminal/console.h"

namespace zel::testing_support {

// Lets a test play the runners behind the main screen: it sets results, outcomes and fill hooks
// beforehand, runs the code under test, then reads back the call list and what was captured. Apart
// from the two methods that hand out the loader, runners go through Answer, which notes the name,
// runs the hook on the record and looks up the code to return. The key is the method's own name,
// so a misspelt key is silently ignored. The loader counts its calls even when told to fail, and
// changes the data set only on kOk.
class StandInLoader : public DataSetLoader {
 public:
  ResultCode LoadVariableNames(DataSet& data) override {
    ++names_loaded;
    if (names_result == kOk) {
      data.variables.assign(static_cast<std::size_t>(variables), DataVariable{"V", 'B', 0});
    }
    return names_result;
  }
  ResultCode ReadTruthTable(DataSet& data) override {
    ++tables_read;
    if (cases_result == kOk) data.cases_read = cases;
    return cases_result;
  }
  ResultCode names_result = kOk;
  ResultCode cases_result = kOk;
  int variables = 3;
  std::uint32_t cases = 7;
  int names_loaded = 0;
  int tables_read = 0;
};

// Every runner answers what the test put into `results` under its name (0 when absent) and
// notes its call in `calls`; `fill` lets a test change the record a runner works on.
class StandInRunners : public CommandRunners {
 public:
  using Fill = std::function<void(FunctionRecord&)>;

  // Noted directly, not through Answer, so "Loader" entries in `results` or `fill` have no effect;
  // loading is made to fail through the result fields of `loader` itself.
  DataSetLoader& Loader() override {
    calls.push_back("Loader");
    return loader;
  }
  // The same object as Loader() gives, so its counters add up over both; only `calls` tells which
  // one was asked for.
  DataSetLoader& WhichFileLoader() override {
    calls.push_back("WhichFileLoader");
    return loader;
  }
  ResultCode OpenDataFile(DataSet& data) override {
    return Answer("OpenDataFile", data.truth_table);
  }
  ResultCode BuildTruthTable(DataSet& data) override {
    return Answer("BuildTruthTable", data.truth_table);
  }
  // With no return value the code from Answer is dropped, so a `results` entry does nothing here,
  // while a `fill` entry still runs.
  void BuildOutputArray(DataSet& data) override { Answer("BuildOutputArray", data.truth_table); }
  ResultCode ChooseConfigurations(FunctionRecord& record, DataSet&) override {
    return Answer("ChooseConfigurations", &record);
  }
  ResultCode PrimeImplicants(FunctionRecord& record) override {
    return Answer("PrimeImplicants", &record);
  }
  ResultCode ReduceChart(FunctionRecord& record) override { return Answer("ReduceChart", &record); }
  ResultCode MinimizeByHand(FunctionRecord& record) override {
    return Answer("MinimizeByHand", &record);
  }
  ResultCode MinimizeFast(FunctionRecord& record) override {
    return Answer("MinimizeFast", &record);
  }
  // The hook gets the record to be written; the source is only noted by its address.
  ResultCode Complement(FunctionRecord& result, FunctionRecord& source) override {
    sources.push_back(&source);
    return Answer("Complement", &result);
  }
  ResultCode Assumptions(FunctionRecord& result, FunctionRecord& source) override {
    sources.push_back(&source);
    return Answer("Assumptions", &result);
  }
  ResultCode Intersection(FunctionRecord& result,
                          const std::vector<FunctionRecord*>& list) override {
    marked = list;
    return Answer("Intersection", &result);
  }
  ResultCode Graph(FunctionRecord& result, const std::vector<FunctionRecord*>& list,
                   FunctionRecord& source) override {
    marked = list;
    sources.push_back(&source);
    return Answer("Graph", &result);
  }
  void EditNote(Log& log, int index) override {
    // Both rows are read before Answer, so they show the screen as the caller left it, whatever
    // the hook does. Without a console they become empty.
    note_row25 = console != nullptr ? console->screen().ReadRow(25) : "";
    note_row1 = console != nullptr ? console->screen().ReadRow(1) : "";
    Answer("EditNote", &log.Record(index));
  }
  void ViewFunction(DataSet& data) override { Answer("ViewFunction", data.truth_table); }
  void ShowMap(DataSet& data) override { Answer("ShowMap", data.truth_table); }
  // Answer serves only the note and the hook here; what the caller sees comes from `outcomes`,
  // under the same name.
  EditorOutcome EditTruthTable(DataSet& data) override {
    Answer("EditTruthTable", data.truth_table);
    return Outcome("EditTruthTable");
  }
  EditorOutcome EditRawData(DataSet& data) override {
    Answer("EditRawData", data.truth_table);
    return Outcome("EditRawData");
  }
  ResultCode EditHypothesis(int number, FunctionRecord& result, FunctionRecord* edited) override {
    hypothesis_number = number;
    // May be null, which is kept as it is; the hook works on `result`, not on this record.
    hypothesis_edited = edited;
    return Answer("EditHypothesis", &result);
  }
  DialogChoice CreateDataFile(DataSet& data) override {
    Answer("CreateDataFile", data.truth_table);
    return create_data_file;
  }
  void ShowDataFile(DataSet& data) override {
    // Taken before the hook runs, so it is the count the caller passed in.
    shown_cases = data.cases_read;
    Answer("ShowDataFile", data.truth_table);
  }
  void ShowHelp(std::uint32_t topic) override {
    help_topics.push_back(topic);
    // There is no record to pass, so a `fill` entry for this name never runs.
    Answer("ShowHelp", nullptr);
  }
  void EditFileTypes() override {
    file_types_row1 = console != nullptr ? console->screen().ReadRow(1) : "";
    Answer("EditFileTypes", nullptr);
  }

  std::map<std::string, ResultCode> results;
  // The editors' answers (kNothingSaved when absent) and that of Create Data File.
  std::map<std::string, EditorOutcome> outcomes;
  DialogChoice create_data_file = DialogChoice::kDismissed;
  std::map<std::string, Fill> fill;
  std::vector<std::string> calls;
  StandInLoader loader;
  // Grows in call order over Complement, Assumptions and Graph. The records belong to the caller,
  // so the pointers are good only as long as those live.
  std::vector<FunctionRecord*> sources;
  // Holds just the list of the latest Intersection or Graph call, as each one overwrites it.
  std::vector<FunctionRecord*> marked;
  int hypothesis_number = 0;
  FunctionRecord* hypothesis_edited = nullptr;
  std::uint32_t shown_cases = 0;
  std::vector<std::uint32_t> help_topics;
  Console* console = nullptr;  // to look at the screen while a runner runs
  std::string note_row25;
  std::string note_row1;
  std::string file_types_row1;

  int Calls(const std::string& name) const {
    int n = 0;
    for (const std::string& call : calls) n += call == name ? 1 : 0;
    return n;
  }

 private:
  ResultCode Answer(const std::string& name, FunctionRecord* record) {
    calls.push_back(name);
    if (record != nullptr) {
      if (auto it = fill.find(name); it != fill.end()) it->second(*record);
    }
    // Looked up after the hook, so a hook may still set the code for the very call it runs in.
    auto it = results.find(name);
    return it == results.end() ? kOk : it->second;
  }
  EditorOutcome Outcome(const std::string& name) const {
    auto it = outcomes.find(name);
    return it == outcomes.end() ? EditorOutcome::kNothingSaved : it->second;
  }
};

}  // namespace zel::testing_support
