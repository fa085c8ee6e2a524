// The command runners of the running program: the working screens and computations that
// exist, each on the console. Work that has no screen yet answers kCancelled (or does
// nothing), so its command leaves the log as it was.
#pragma once

#include <memory>
#include <string>

#include "app/command_runners.h"
#include "app/startup_state.h"
#include "editors/editor_window.h"
#include "minimize/minimization_screen.h"
#include "terminal/console.h"
#include "truthtable/case_reading_ui.h"

namespace zel {

class ScreenCommandRunners : public CommandRunners {
 public:
  ScreenCommandRunners(Console& console, StartupState& state);
  ~ScreenCommandRunners() override;

  DataSetLoader& Loader() override { return *loader_; }
  DataSetLoader& WhichFileLoader() override { return *which_file_loader_; }
  ResultCode OpenDataFile(DataSet& data) override;
  ResultCode BuildTruthTable(DataSet& data) override;
  void BuildOutputArray(DataSet& data) override;
  ResultCode ChooseConfigurations(FunctionRecord& record, DataSet& data) override;
  ResultCode PrimeImplicants(FunctionRecord& record) override;
  ResultCode ReduceChart(FunctionRecord& record) override;
  ResultCode MinimizeByHand(FunctionRecord& record) override;
  ResultCode MinimizeFast(FunctionRecord& record) override;
  void SetModelRoom(std::size_t functions) override { minimization_->SetModelRoom(functions); }
  ResultCode Complement(FunctionRecord& result, FunctionRecord& source) override;
  ResultCode Assumptions(FunctionRecord& result, FunctionRecord& source) override;
  ResultCode Intersection(FunctionRecord& result,
                          const std::vector<FunctionRecord*>& marked) override;
  ResultCode Graph(FunctionRecord& result, const std::vector<FunctionRecord*>& marked,
                   FunctionRecord& source) override;
  void EditNote(Log& log, int index) override;
  void ViewFunction(DataSet& data) override;
  void ShowMap(DataSet& data) override;
  EditorOutcome EditTruthTable(DataSet& data) override;
  EditorOutcome EditRawData(DataSet& data) override;
  ResultCode EditHypothesis(int number, FunctionRecord& result, FunctionRecord* edited) override;
  DialogChoice CreateDataFile(DataSet& data) override;
  void ShowDataFile(DataSet& data) override;
  void ShowHelp(std::uint32_t topic_offset) override;
  void EditFileTypes() override;

 private:
  // What the viewer and the editors get: this program's help and its output name.
  EditorSettings EditorSettingsHere();

  Console& console_;
  StartupState& state_;
  std::unique_ptr<CaseReadingUi> reading_ui_;
  std::unique_ptr<CaseReadingUi> which_file_ui_;
  std::unique_ptr<DataSetLoader> loader_;
  std::unique_ptr<DataSetLoader> which_file_loader_;
  std::string directory_;  // where Select A File starts
  // Minimization with its windows; it keeps a stuck chart for minimization by hand.
  std::unique_ptr<MinimizationScreens> minimization_;
};

}  // namespace zel
