// The data set's variables and file types.
#include "data/data_set.h"

#include "data/configuration_list.h"

namespace zel {

const char* FileTypeName(FileType type) {
  static constexpr const char* kNames[] = {"ZEL", "Gauss", "Lotus", "Stata", "Xport", "Systat"};
  if (type < 1 || type > 6) return "";
  return kNames[type - 1];
}

void ClearDataSet(DataSet& data) {
  data.truth_table = nullptr;
  data.variables.clear();
  data.reader_scratch.fill(0);
  ResetAccumulation(data);
}

int FindVariable(const DataSet& data, std::string_view name) {
  for (int k = data.VariableCount(); k >= 1; --k) {
    if (data.Variable(k).name == name) return k;
  }
  return 0;
}

}  // namespace zel
