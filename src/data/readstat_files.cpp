// ReadStat behind the dictionary and the case step of the foreign readers. The library
// reads through our ByteInput, so that file errors keep their DOS numbers and the fuzz
// targets and tests can hand it bytes in memory.
#include "data/readstat_files.h"

#include <readstat.h>

#include <memory>
#include <string>
#include <vector>

#include "data/foreign_text.h"
#include "data/name_clash.h"
#include "data/raw_value.h"
#include "data/value_decoding.h"
#include "data/variable_type.h"

namespace zel {
namespace {

// Two parses read a file through callbacks: one collects the variables' names and types, the other
// decodes the needed values into a single row and hands that row to the step when the next case
// begins. In both, the library's reads and seeks come back to the ByteInput held here, and the
// parser keeps the address of this struct, which must therefore outlive it. A handler that stops a
// parse leaves its code in its own context, a failed read or seek leaves one here, and ResultOf
// chooses between these and the library's error.
struct Io {
  ByteInput* input = nullptr;
  ResultCode error = kOk;  // the first error of the file itself
};

// Nothing is opened or closed here: the ByteInput belongs to the caller and is already open.
int IoOpen(const char*, void*) { return 0; }
int IoClose(void*) { return 0; }

// Turns every kind of seek into a position from the start, which is what ByteInput takes. For
// READSTAT_SEEK_SET the base stays 0; in a file of 1000 bytes, an offset of -24 from the end gives
// 1000 - 24 = 976.
readstat_off_t IoSeek(readstat_off_t offset, readstat_io_flags_t whence, void* context) {
  Io& io = *static_cast<Io*>(context);
  std::uint64_t base = 0;
  if (whence == READSTAT_SEEK_CUR) base = io.input->Position();
  if (whence == READSTAT_SEEK_END) {
    const ResultCode code = io.input->Size(base);
    if (code != kOk) {
      io.error = code;
      return -1;
    }
  }
  const auto target = static_cast<readstat_off_t>(base) + offset;
  // Tested while the number is still signed, since the cast below would turn -1 into a huge
  // position. io.error stays untouched, so ResultOf goes by the library's error code.
  if (target < 0) return -1;
  const ResultCode code = io.input->Seek(static_cast<std::uint64_t>(target));
  if (code != kOk) {
    io.error = code;
    return -1;
  }
  return target;
}

// A count below `size` is passed on as it is, and the library judges whether the file ended too
// early. Only a failing read gives -1.
ssize_t IoRead(void* buffer, size_t size, void* context) {
  Io& io = *static_cast<Io*>(context);
  std::size_t got = 0;
  const ResultCode code = io.input->ReadUpTo(buffer, size, got);
  if (code != kOk) {
    io.error = code;
    return -1;
  }
  return static_cast<ssize_t>(got);
}

readstat_error_t IoUpdate(long, readstat_progress_handler, void*, void*) { return READSTAT_OK; }

using ParserPointer = std::unique_ptr<readstat_parser_t, decltype(&readstat_parser_free)>;

ParserPointer MakeParser(Io& io) {
  ParserPointer parser(readstat_parser_init(), &readstat_parser_free);
  if (!parser) return parser;
  readstat_set_open_handler(parser.get(), IoOpen);
  readstat_set_close_handler(parser.get(), IoClose);
  readstat_set_seek_handler(parser.get(), IoSeek);
  readstat_set_read_handler(parser.get(), IoRead);
  readstat_set_update_handler(parser.get(), IoUpdate);
  // This context reaches the io handlers alone; the metadata, variable and value handlers get the
  // one given to Parse.
  readstat_set_io_ctx(parser.get(), &io);
  return parser;
}

readstat_error_t Parse(readstat_parser_t* parser, ReadStatFormat format, void* context) {
  // The path is not used: the open handler has the file already.
  return format == ReadStatFormat::kStata ? readstat_parse_dta(parser, "", context)
                                          : readstat_parse_sav(parser, "", context);
}

// Our code for a parse that failed; `own` is what a handler of ours stopped it with.
ResultCode ResultOf(readstat_error_t error, const Io& io, ResultCode own) {
  if (error == READSTAT_OK) return kOk;
  // The more exact cause goes first. A handler's abort comes back from the library as an error
  // that the switch would turn into kWrongFileSignature, hiding for example kTooManyVariables; a
  // file error would likewise shrink to a plain kDiskReadError.
  if (own != kOk) return own;
  if (io.error != kOk) return io.error;
  switch (error) {
    case READSTAT_ERROR_MALLOC:
      return kOutOfMemory;
    case READSTAT_ERROR_READ:
    case READSTAT_ERROR_SEEK:
    case READSTAT_ERROR_ROW_COUNT_MISMATCH:
      return kDiskReadError;
    default:
      return kWrongFileSignature;
  }
}

char TypeLetter(readstat_type_t type) {
  switch (type) {
    case READSTAT_TYPE_INT8:
      return kTypeByte;
    case READSTAT_TYPE_INT16:
      return kTypeInteger;
    case READSTAT_TYPE_INT32:
      return kTypeLong;
    case READSTAT_TYPE_FLOAT:
      return kTypeSingle;
    case READSTAT_TYPE_DOUBLE:
      return kTypeDouble;
    case READSTAT_TYPE_STRING:
    case READSTAT_TYPE_STRING_REF:
      break;
  }
  return kTypeString;
}

// Context of the two dictionary handlers; `code` stays kOk unless one of them stops the parse.
struct DictionaryReading {
  ForeignDictionary* dictionary = nullptr;
  ResultCode code = kOk;
};

// Goes by the announced count, so that a file over the limit is refused before any variable is
// stored. OnVariable applies the same limit to the variables that really arrive.
int OnMetadata(readstat_metadata_t* metadata, void* context) {
  auto& reading = *static_cast<DictionaryReading*>(context);
  if (readstat_get_var_count(metadata) > static_cast<int>(kMaxForeignVariables)) {
    reading.code = kTooManyVariables;
    return READSTAT_HANDLER_ABORT;
  }
  return READSTAT_HANDLER_OK;
}

int OnVariable(int index, readstat_variable_t* variable, const char*, void* context) {
  auto& reading = *static_cast<DictionaryReading*>(context);
  auto& variables = reading.dictionary->variables;
  if (variables.size() >= kMaxForeignVariables) {
    reading.code = kTooManyVariables;
    return READSTAT_HANDLER_ABORT;
  }
  ForeignVariable v;
  const char* name = readstat_variable_get_name(variable);
  // A std::string must not be built from a null pointer, so a variable without a name gets an
  // empty one.
  v.long_name = name != nullptr ? name : "";
  v.name = ShortVariableName(v.long_name, index + 1);
  v.type = TypeLetter(readstat_variable_get_type(variable));
  // The library counts variables from 0, the dictionary from 1: index 0 becomes position 1.
  v.position = static_cast<std::uint32_t>(index + 1);
  variables.push_back(std::move(v));
  return READSTAT_HANDLER_OK;
}

// Sets `out` in place: it runs for every value of every case, and a RawValue built and moved
// each time costs as much as the library's own work. So do the library's accessors: the value's
// own fields are read (the header gives the value type), and the variable's missing value
// rules are looked at only when it has some (`defined_missing`).
void SetFromReadStat(RawValue& out, readstat_value_t value, readstat_variable_t* variable,
                     bool defined_missing) {
  if (value.is_system_missing != 0 || value.is_tagged_missing != 0 ||
      (defined_missing && readstat_value_is_defined_missing(value, variable) != 0)) {
    out.kind = RawValue::Kind::kMissing;
    return;
  }
  switch (value.type) {
    case READSTAT_TYPE_INT8:
      out.kind = RawValue::Kind::kInteger;
      out.integer = value.v.i8_value;
      return;
    case READSTAT_TYPE_INT16:
      out.kind = RawValue::Kind::kInteger;
      out.integer = value.v.i16_value;
      return;
    case READSTAT_TYPE_INT32:
      out.kind = RawValue::Kind::kInteger;
      out.integer = value.v.i32_value;
      return;
    case READSTAT_TYPE_FLOAT:
      out.kind = RawValue::Kind::kSingle;
      out.single = value.v.float_value;
      return;
    case READSTAT_TYPE_DOUBLE:
      out.kind = RawValue::Kind::kDouble;
      out.real = value.v.double_value;
      return;
    case READSTAT_TYPE_STRING:
    case READSTAT_TYPE_STRING_REF:
      break;
  }
  const char* text = readstat_string_value(value);
  std::string_view view = text != nullptr ? text : "";
  // Fixed-width strings come padded with blanks.
  while (!view.empty() && view.back() == ' ') view.remove_suffix(1);
  out.kind = RawValue::Kind::kText;
  out.text = CaseTextFromUtf8(view, kRawTextLength);
}

// The case being gathered value by value; the step takes it when the next one begins.
class CaseReading final : public ForeignCaseValues {
 public:
  CaseReading(ForeignCaseStep& step, std::size_t count)
      : step_(step), row_(count), has_missing_rules_(count, kUnknown) {}

  // Variables are numbered from 1, as in the dictionary; a number outside the row gives a missing
  // value instead of a read past the vector.
  RawValue Value(int variable) const override {
    if (variable < 1 || static_cast<std::size_t>(variable) > row_.size()) {
      return RawValue::Missing();
    }
    return row_[static_cast<std::size_t>(variable - 1)];
  }
  // Without the copy that Value makes.
  char Code(int variable, char dont_care) const override {
    if (variable < 1 || static_cast<std::size_t>(variable) > row_.size()) return '.';
    return CodeFromRaw(row_[static_cast<std::size_t>(variable - 1)], dont_care);
  }

  // A skipped variable brings no OnValue call, so its entry in the row keeps the missing value it
  // was built with.
  static int OnVariable(int index, readstat_variable_t*, const char*, void* context) {
    const auto& reading = *static_cast<CaseReading*>(context);
    // The first variable is always read: the values mark where each case begins.
    if (index == 0 || reading.step_.Needed(index + 1)) return READSTAT_HANDLER_OK;
    return READSTAT_HANDLER_SKIP_VARIABLE;
  }

  static int OnValue(int case_index, readstat_variable_t* variable, readstat_value_t value,
                     void* context) {
    auto& reading = *static_cast<CaseReading*>(context);
    if (case_index != reading.current_) {
      if (reading.current_ >= 0 && reading.TakeCase() != kOk) return READSTAT_HANDLER_ABORT;
      reading.current_ = case_index;
    }
    const int index = readstat_variable_get_index(variable);
    if (index < 0 || static_cast<std::size_t>(index) >= reading.row_.size()) {
      reading.code_ = kWrongFileSignature;
      return READSTAT_HANDLER_ABORT;
    }
    const auto k = static_cast<std::size_t>(index);
    std::int8_t& rules = reading.has_missing_rules_[k];
    if (rules == kUnknown) rules = readstat_variable_get_missing_ranges_count(variable) > 0 ? 1 : 0;
    SetFromReadStat(reading.row_[k], value, variable, rules == 1);
    return READSTAT_HANDLER_OK;
  }

  // The result is kept as well as returned: after an abort, code() is how the step's own error
  // reaches ResultOf.
  ResultCode TakeCase() {
    code_ = step_.Take(*this);
    return code_;
  }
  bool HasCase() const { return current_ >= 0; }
  ResultCode code() const { return code_; }

 private:
  ForeignCaseStep& step_;
  static constexpr std::int8_t kUnknown = -1;
  std::vector<RawValue> row_;
  std::vector<std::int8_t> has_missing_rules_;  // per variable, looked up at its first value
  int current_ = -1;
  ResultCode code_ = kOk;
};

}  // namespace

// After an error `dictionary` may hold the variables met so far; it is complete only with kOk.
ResultCode ReadReadStatDictionary(ByteInput& file, ReadStatFormat format,
                                  ForeignDictionary& dictionary) {
  dictionary = {};
  dictionary.names_must_differ = true;
  Io io{&file};
  ParserPointer parser = MakeParser(io);
  if (!parser) return kOutOfMemory;
  DictionaryReading reading{&dictionary};
  readstat_set_metadata_handler(parser.get(), OnMetadata);
  readstat_set_variable_handler(parser.get(), OnVariable);
  // The names are all this pass wants: no case is read.
  readstat_set_row_limit(parser.get(), 1);
  const readstat_error_t error = Parse(parser.get(), format, &reading);
  return ResultOf(error, io, reading.code);
}

ResultCode FeedReadStatCases(ByteInput& file, ReadStatFormat format,
                             const ForeignDictionary& dictionary, ForeignCaseStep& step) {
  // The dictionary was read from this same file, so the position has moved on and has to go back.
  ResultCode code = file.Seek(0);
  if (code != kOk) return code;
  Io io{&file};
  ParserPointer parser = MakeParser(io);
  if (!parser) return kOutOfMemory;
  CaseReading reading(step, dictionary.variables.size());
  readstat_set_variable_handler(parser.get(), CaseReading::OnVariable);
  readstat_set_value_handler(parser.get(), CaseReading::OnValue);
  const readstat_error_t error = Parse(parser.get(), format, &reading);
  code = ResultOf(error, io, reading.code());
  // No further value pushes out the last case, so it is taken here. After a failed parse the row
  // may be half filled and is dropped; in a file without cases HasCase is false and the step sees
  // nothing.
  if (code == kOk && reading.HasCase()) code = reading.TakeCase();
  return code;
}

}  // namespace zel
