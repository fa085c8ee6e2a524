// Writing a native file pair.
#include "data/native_writer.h"

namespace zel {

std::string NativeNamesText(bool case_ids, const std::vector<std::string>& names) {
  std::string text;
  if (case_ids) text += "CASEID\r\n";
  for (const std::string& name : names) text += name + "\r\n";
  return text;
}

std::string NativeMatrixLine(bool case_ids, const NativeCase& row) {
  if (!case_ids) return row.codes;
  return row.case_id + "," + row.codes;
}

ResultCode WriteNativeDataFile(std::string_view, std::string_view, bool,
                               const std::vector<std::string>&, const std::vector<NativeCase>&) {
  return kAccessDenied;  // TODO(model)
}

}  // namespace zel
