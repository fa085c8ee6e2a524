// Delimited text through the shared foreign-reader sequence.
#include "data/delimited_text_reader.h"

#include "data/delimited_text_format.h"
#include "data/foreign_single_file.h"
#include "model/function_record.h"
#include "system/file_services.h"

namespace zel {

namespace {

bool TabSeparated(const DataSet& data) {
  return data.truth_table != nullptr &&
         SameTextIgnoringCase(ExtensionOf(data.truth_table->file_name), ".TSV");
}

}  // namespace

ResultCode DelimitedTextReader::ReadVariableNames(DataSet& data) const {
  const bool tab = TabSeparated(data);
  return ReadForeignFileNames(data, [tab](ByteInput& file, ForeignDictionary& dictionary) {
    return ReadDelimitedTextDictionary(file, tab, {}, dictionary);
  });
}

ResultCode DelimitedTextReader::ReadCases(DataSet& data, CaseSink& sink) const {
  const bool tab = TabSeparated(data);
  // The column types were found when the names were read.
  std::vector<char> types;
  for (const DataVariable& variable : data.variables) types.push_back(variable.type);
  const auto read_dictionary = [tab, &types](ByteInput& file, ForeignDictionary& dictionary) {
    return ReadDelimitedTextDictionary(file, tab, types, dictionary);
  };
  // Cleared before the sequence can fail, so a line number left by an earlier read never passes
  // for this one's.
  data.unclosed_quote_line = 0;
  const auto make_cursor = [tab, &data](ByteInput& file, const ForeignDictionary& dictionary,
                                        std::unique_ptr<ForeignCaseCursor>& cursor) {
    DelimitedTextDialect dialect;
    ResultCode code = ReadDelimitedTextDialect(file, tab, dialect);
    if (code != kOk) return code;
    auto text = std::make_unique<DelimitedTextCursor>(file, dictionary, dialect);
    text->ReportUnclosedQuoteTo(&data.unclosed_quote_line);
    code = text->Start();
    // Set only after Start succeeds; on failure the cursor stays null and the code stops the
    // caller before it is used.
    if (code == kOk) cursor = std::move(text);
    return code;
  };
  return ReadForeignFileCases(data, sink, read_dictionary, make_cursor, '-');
}

}  // namespace zel
