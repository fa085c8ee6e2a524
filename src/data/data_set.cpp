// The data set's variables.
#include "data/data_set.h"

#include "data/configuration_list.h"

namespace zel {

void ClearDataSet(DataSet& data) {
  data.truth_table = nullptr;
  data.variables.clear();
  data.name_clash.reset();
  ResetAccumulation(data);
}

int FindVariable(const DataSet& data, std::string_view name) {
  // Counting down lets the highest number win: a name at 2 and 5 gives 5. Without variables the
  // loop is skipped.
  for (int k = data.VariableCount(); k >= 1; --k) {
    if (data.Variable(k).name == name) return k;
  }
  return 0;
}

}  // namespace zel
