// What the log's commands call to get their work done: one operation per working screen or
// computation. The log decides what to keep from the result codes alone, so tests can drive
// every branch of a command with stand-in results.
#pragma once

#include <cstdint>
#include <vector>

#include "data/data_set.h"
#include "log/log.h"
#include "model/editor_outcome.h"
#include "model/function_record.h"
#include "system/dialog_choice.h"
#include "system/result_codes.h"

namespace zel {

class CommandRunners {
 public:
  virtual ~CommandRunners() = default;

  // Reloads the data behind a function (SelectDataSet). Which File reports a failed reload
  // in the output error box, so it has a loader of its own.
  virtual DataSetLoader& Loader() = 0;
  virtual DataSetLoader& WhichFileLoader() = 0;

  // File selection on the data set's record: 0 when a file was chosen and its names loaded.
  virtual ResultCode OpenDataFile(DataSet& data) = 0;
  // The build dialog: 0 (Minimize), kKeepTruthTable (Log) or a cancel/error code.
  virtual ResultCode BuildTruthTable(DataSet& data) = 0;
  // Output codes of the data set's record from its configuration list.
  virtual void BuildOutputArray(DataSet& data) = 0;

  // Minimization of `record`: the choice of configurations and method, then the methods.
  virtual ResultCode ChooseConfigurations(FunctionRecord& record, DataSet& data) = 0;
  virtual ResultCode PrimeImplicants(FunctionRecord& record) = 0;
  // 0 solved, kChartStuck (continue by hand) or a cancel/error code.
  virtual ResultCode ReduceChart(FunctionRecord& record) = 0;
  virtual ResultCode MinimizeByHand(FunctionRecord& record) = 0;
  virtual ResultCode MinimizeFast(FunctionRecord& record) = 0;
  // All Minima may hand further models with the record: the log has room for this many.
  virtual void SetModelRoom(std::size_t /*functions*/) {}

  // The function algebra: `result` already holds a full copy of the source's model.
  virtual ResultCode Complement(FunctionRecord& result, FunctionRecord& source) = 0;
  virtual ResultCode Assumptions(FunctionRecord& result, FunctionRecord& source) = 0;
  virtual ResultCode Intersection(FunctionRecord& result,
                                  const std::vector<FunctionRecord*>& marked) = 0;
  virtual ResultCode Graph(FunctionRecord& result, const std::vector<FunctionRecord*>& marked,
                           FunctionRecord& source) = 0;
  virtual void EditNote(Log& log, int index) = 0;

  // Editors and viewers on the data set.
  virtual void ViewFunction(DataSet& data) = 0;
  // The map of the data set's function.
  virtual void ShowMap(DataSet& data) = 0;
  // Whether a new data file was written (the data set's record describes it).
  virtual EditorOutcome EditTruthTable(DataSet& data) = 0;
  virtual EditorOutcome EditRawData(DataSet& data) = 0;
  // `edited`: the hypothesis being edited, or none for a new one.
  virtual ResultCode EditHypothesis(int number, FunctionRecord& result, FunctionRecord* edited) = 0;
  // kAccepted when the record names a new data file, ready for the raw data editor.
  virtual DialogChoice CreateDataFile(DataSet& data) = 0;

  // The data-file window for the data set's record.
  virtual void ShowDataFile(DataSet& data) = 0;

  virtual void ShowHelp(std::uint32_t topic_offset) = 0;
  virtual void EditFileTypes() = 0;
};

}  // namespace zel
