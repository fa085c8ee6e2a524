// The further minimal models as functions of their own.
#include "log/model_functions.h"

#include <utility>
#include <vector>

namespace zel {

int AddModelFunctions(Log& log, int source) {
  // The list is taken out of the source before any function is added, and the clear makes it
  // certainly empty, since a moved-from vector may hold anything.
  std::vector<FurtherModel> models = std::move(log.Record(source).further_models);
  log.Record(source).further_models.clear();
  int first = 0;
  for (FurtherModel& model : models) {
    const int index = log.AddFunction();
    if (index == 0) break;
    // Both records are looked up again after AddFunction, so no reference is held across the call
    // that changes the table.
    const FunctionRecord& from = log.Record(source);
    FunctionRecord& record = log.Record(index);
    CopyModel(true, record, from);
    CopySelectIf(record.select_if, from.select_if);
    record.data_set_serial = from.data_set_serial;
    record.kind = FunctionKind::kMinimized;
    record.algorithm = from.algorithm;
    record.minimize_mask = from.minimize_mask;
    record.excluded_mask = from.excluded_mask;
    record.dont_care_mask = from.dont_care_mask;
    record.minimized_set_letters = from.minimized_set_letters;
    record.dont_care_set_letters = from.dont_care_set_letters;
    record.terms = std::move(model.terms);
    record.method_notes = std::move(model.notes);
    // Taken only once the function exists, so the numbers follow the order of the models.
    record.minimization_number = log.TakeMinimizationNumber();
    if (first == 0) first = index;
  }
  return first;
}

}  // namespace zel
