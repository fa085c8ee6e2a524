// SPSS portable (export) files.
#include "data/spss_export_reader.h"

#include <optional>
#include <vector>

#include "data/foreign_single_file.h"
#include "data/spss_export_format.h"

namespace zel {

ResultCode SpssExportReader::ReadVariableNames(DataSet& data) const {
  return ReadForeignFileNames(data, [](ByteInput& file, ForeignDictionary& dictionary) {
    PortableText text(file);
    std::vector<PortableVariable> variables;
    return ReadPortableDictionary(text, dictionary, variables);
  });
}

// The cases follow the dictionary in the same text stream, so the cursor goes on with the
// text the dictionary was read from rather than seeking.
ResultCode SpssExportReader::ReadCases(DataSet& data, CaseSink& sink) const {
  std::optional<PortableText> text;
  std::vector<PortableVariable> variables;
  return ReadForeignFileCases(
      data, sink,
      [&](ByteInput& file, ForeignDictionary& dictionary) {
        text.emplace(file);
        return ReadPortableDictionary(*text, dictionary, variables);
      },
      [&](ByteInput&, const ForeignDictionary& dictionary,
          std::unique_ptr<ForeignCaseCursor>& cursor) {
        cursor = std::make_unique<PortableCaseCursor>(*text, dictionary, variables);
        return kOk;
      },
      '-');
}

}  // namespace zel
