// The data set's variables and file types.
#include "data/data_set.h"

#include <iterator>

#include "data/configuration_list.h"

namespace zel {

// Names the file types, empties a data set and looks variables up by name.
const char* FileTypeName(FileType type) {
  static constexpr const char* kNames[] = {"ZEL",   "Gauss",  "Lotus", "Stata",
                                           "Xport", "Systat", "CSV",   "SPSS"};
  // Type 0 must be caught here, as it would index the table at -1.
  if (type < 1 || type > std::size(kNames)) return "";
  return kNames[type - 1];
}

void ClearDataSet(DataSet& data) {
  data.truth_table = nullptr;
  data.variables.clear();
  data.name_clash.reset();
  data.reader_scratch.fill(0);
  ResetAccumulation(data);
}

int FindVariable(const DataSet& data, std::string_view name) {
  // Walking down from the end makes the highest number win: for A, B, A the name A gives 3.
  for (int k = data.VariableCount(); k >= 1; --k) {
    if (data.Variable(k).name == name) return k;
  }
  return 0;
}

}  // namespace zel
