// LoadVariableNames, ReadTruthTable and ComputeFrequencies.
#include "truthtable/case_reading.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "data/configuration_list.h"
#include "data/data_file_reader.h"
#include "model/function_record.h"
#include "model/truth_table_model.h"
#include "system/file_services.h"
#include "system/memory.h"
#include "truthtable/build_entries.h"
#include "truthtable/case_processors.h"
#include "truthtable/data_file_paths.h"

namespace zel {

namespace {

// The stamp that tells whether a truth table's data changed. A data set of two files (names
// and data matrix, header and data) takes the newer stamp of the two, so that an edit of the
// file the user did not pick is seen too. False when no file of it can be opened.
bool DataFilesStamp(const FunctionRecord& record, std::uint32_t& stamp) {
  bool found = false;
  stamp = 0;
  for (const std::string& path : DataFilePaths(record)) {
    std::uint32_t one = 0;
    if (FileDateTime(path, one) != kOk) continue;
    stamp = found ? std::max(stamp, one) : one;
    found = true;
  }
  return found;
}

// Hands the cases on until the user asks to stop (303): a read of a large file is not a wait
// without end.
class StoppableSink final : public CaseSink {
 public:
  StoppableSink(CaseSink& sink, CaseReadingUi& ui) : sink_(sink), ui_(ui) {}
  ResultCode TakeCase(std::string_view values, std::string_view case_id) override {
    if (ui_.StopRequested()) return kCancelled;
    return sink_.TakeCase(values, case_id);
  }

 private:
  CaseSink& sink_;
  CaseReadingUi& ui_;
};

// A read the user stopped is not an error to show.
void ShowFailedRead(const DataSet& data, CaseReadingUi& ui, ResultCode result) {
  if (result == kOutOfMemory) {
    ui.ShowOutOfMemory(data);
  } else if (result != kOk && result != kCancelled) {
    ui.ShowReadError(result, *data.truth_table);
  }
}

}  // namespace

ResultCode LoadVariableNames(DataSet& data, CaseReadingUi& ui) {
  FunctionRecord& record = *data.truth_table;
  ui.OpenWait("Reading Variable Names...");
  bool declined = false;
  std::uint32_t stamp = 0;
  // Files that cannot be opened are left to the reader, which reports them.
  if (DataFilesStamp(record, stamp)) {
    if (record.file_date_time == 0) {
      record.file_date_time = stamp;
    } else if (record.file_date_time != stamp) {
      declined = !ui.ConfirmChangedFile();
    }
  }
  ResultCode result = kOk;
  if (!declined) result = ReadVariableNames(data);
  ui.CloseWait();
  if (result != kOk) {
    ui.ShowReadError(result, record);
    return result;
  }
  if (declined) return kChangedFileDeclined;
  return kOk;
}

ResultCode ReadTruthTable(DataSet& data, CaseReadingUi& ui) {
  const FunctionRecord& record = *data.truth_table;
  ui.OpenWait("Reading " + record.file_name + "...");
  data.cases_dropped = 0;
  data.cases_converted = 0;
  data.cases_dropped_missing = 0;
  data.cases_wrong_length = 0;
  data.first_wrong_length_case = 0;
  data.other_values.fill(0);
  ResultCode result = kOk;
  if (!HasMemoryFor(ConfigurationIndex::BytesFor(record.n))) {
    result = kOutOfMemory;
  } else {
    try {
      TruthTableBuilder builder(data);
      StoppableSink sink(builder, ui);
      result = ReadCases(data, sink, true);
    } catch (const std::bad_alloc&) {
      // An allocation larger than the reserve failed all the same: the read answers 301
      // and gives back what it took.
      result = kOutOfMemory;
    }
    if (result == kOutOfMemory) FreeConfigurations(data);
  }
  ui.CloseWait();
  // A read that failed is reported as what it is; only a clean read that let no case in
  // asks the user to look at the Select If conditions, or says what dropped the cases. A
  // read the user stopped is not an error to show.
  if (result == kOk && data.configurations.empty()) {
    ui.ShowNoCaseEntered(data);
    return kNoCaseEntered;
  }
  ShowFailedRead(data, ui, result);
  return result;
}

ResultCode ReadBuiltTruthTable(DataSet& data, CaseReadingUi& ui) {
  PrepareModelForReading(data);
  FreeConfigurations(data);
  data.tally.fill(0);
  const ResultCode read = ReadTruthTable(data, ui);
  if (read == kNoCaseEntered) FreeConfigurations(data);
  return read;
}

void CompleteTruthTable(DataSet& data) {
  AllocateOutputArray(*data.truth_table);
  BuildOutputArray(data);
}

ResultCode ComputeFrequencies(DataSet& data, CaseReadingUi& ui) {
  ui.OpenWait("Computing...");
  FrequencyCounter counter(data);
  StoppableSink sink(counter, ui);
  const ResultCode result = ReadCases(data, sink, false);
  ui.CloseWait();
  ShowFailedRead(data, ui, result);
  return result;
}

void ResetFrequencies(DataSet& data) {
  for (auto& counts : data.frequency) counts.fill(0);
  data.frequency_cases_read = 0;
  data.frequency_cases_dropped = 0;
  data.frequency_cases_converted = 0;
}

}  // namespace zel
