// The working screens behind the log's commands.
#include "app/screen_command_runners.h"

#include "algebra/algebra_screen.h"
#include "algebra/note_window.h"
#include "app/file_types_dialog.h"
#include "data/configuration_list.h"
#include "editors/data_matrix_editor_window.h"
#include "editors/function_map_window.h"
#include "editors/function_viewer_window.h"
#include "editors/hypothesis_editor_window.h"
#include "editors/truth_table_editor_window.h"
#include "log/data_file_window.h"
#include "truthtable/build_dialog.h"
#include "truthtable/case_reading.h"
#include "truthtable/case_reading_window.h"
#include "truthtable/create_truth_table_dialog.h"
#include "truthtable/open_data_file_dialog.h"
#include "truthtable/read_error_window.h"
#include "ui/help_window.h"
#include "ui/output_error_box.h"

namespace zel {
namespace {

// Passes the log's commands on to the screens and computations that carry them out, adding the
// console and what they need from the start-up state, such as the help callback, the output name
// or the settings. Two loaders run the same reading functions and differ only in the reading UI
// that reports trouble. The minimization steps all go to one object that lives as long as the
// runners, so a later step can pick up what an earlier one kept. Console and start-up state are
// held by reference and must outlive the runners.
class ReadingLoader final : public DataSetLoader {
 public:
  // Keeps only a reference, so the UI has to outlive the loader.
  explicit ReadingLoader(CaseReadingUi& ui) : ui_(ui) {}
  // The zel:: is needed: inside the class the plain name finds this one-argument member first and
  // the call with two arguments would not compile.
  ResultCode LoadVariableNames(DataSet& data) override { return zel::LoadVariableNames(data, ui_); }
  ResultCode ReadTruthTable(DataSet& data) override { return zel::ReadTruthTable(data, ui_); }

 private:
  CaseReadingUi& ui_;
};

// Which File shows a missing file or too little memory in the output error box; other
// failures (a missing directory, a damaged file, no case read) in the read error window,
// whose texts speak of the data file rather than of an output file.
class WhichFileReadingUi final : public CaseReadingUi {
 public:
  // Everything except the read error is forwarded to an ordinary screen UI on the same console, so
  // the two loaders look alike until a reading fails.
  explicit WhichFileReadingUi(Console& console) : console_(console), screen_(console) {}
  void OpenWait(std::string_view text) override { screen_.OpenWait(text); }
  void CloseWait() override { screen_.CloseWait(); }
  bool ConfirmChangedFile() override { return screen_.ConfirmChangedFile(); }
  void ShowNoCaseEntered(const DataSet& data) override { screen_.ShowNoCaseEntered(data); }
  bool StopRequested() override { return screen_.StopRequested(); }
  void ShowReadError(ResultCode code, const FunctionRecord& record) override {
    if (code == kFileNotFound || code == kOutOfMemory) {
      // The box knows a loading that ran out of memory by its own code, not the reader's.
      ShowOutputErrorBox(console_,
                         code == kOutOfMemory ? kLoadOutOfMemory : OutputErrorOf(kFileNotFound));
    } else {
      // The window gets the record as well as the code, while the output error box above is given
      // a code alone.
      ShowReadErrorWindow(console_, code, record);
    }
  }
  void ShowNameClash(const FunctionRecord& record, const NameClash& clash) override {
    screen_.ShowNameClash(record, clash);
  }

 private:
  Console& console_;
  ScreenCaseReadingUi screen_;
};

}  // namespace

// Members are initialized in the order the class declares them, so both UIs exist before the
// loaders take references to them, and they are destroyed after the loaders. Keep that order in
// the header. The start directory is copied, so directory_ can change without touching the
// start-up state.
ScreenCommandRunners::ScreenCommandRunners(Console& console, StartupState& state)
    : console_(console),
      state_(state),
      reading_ui_(std::make_unique<ScreenCaseReadingUi>(console)),
      which_file_ui_(std::make_unique<WhichFileReadingUi>(console)),
      loader_(std::make_unique<ReadingLoader>(*reading_ui_)),
      which_file_loader_(std::make_unique<ReadingLoader>(*which_file_ui_)),
      directory_(state.start_directory) {
  MinimizationSettings settings;
  // Read once, here: the flag's default of true gives kRowsThenEssentials, and after /T has
  // cleared it the other order is used. Changing the flag later does not reach the minimization
  // screens.
  settings.order = state.default_chart_reduction ? ReductionOrder::kRowsThenEssentials
                                                 : ReductionOrder::kEssentialsColumnsLiterals;
  // The callback holds this object's address. That stays valid because the class can be neither
  // copied nor moved.
  settings.help = [this](std::uint32_t topic) { ShowHelp(topic); };
  // A pointer into the start-up state, not a copy, so the minimization screens share one output
  // name with the viewer, the map and the editors.
  settings.output_name = &state.default_output_name;
  minimization_ = std::make_unique<MinimizationScreens>(console, std::move(settings));
}

ScreenCommandRunners::~ScreenCommandRunners() = default;

ResultCode ScreenCommandRunners::OpenDataFile(DataSet& data) {
  // directory_ is handed over rather than state_.start_directory, so the start-up value stays as
  // it was.
  return zel::OpenDataFile(console_, data, state_.settings, directory_,
                           [this](std::uint32_t topic) { ShowHelp(topic); });
}

ResultCode ScreenCommandRunners::BuildTruthTable(DataSet& data) {
  return zel::BuildTruthTable(console_, data, [this](std::uint32_t topic) { ShowHelp(topic); });
}

void ScreenCommandRunners::BuildOutputArray(DataSet& data) { zel::BuildOutputArray(data); }

// The record holds the truth table itself (a full copy of it after Minimize).
ResultCode ScreenCommandRunners::ChooseConfigurations(FunctionRecord& record, DataSet&) {
  return minimization_->ChooseConfigurations(record);
}

ResultCode ScreenCommandRunners::PrimeImplicants(FunctionRecord& record) {
  return minimization_->PrimeImplicants(record);
}

ResultCode ScreenCommandRunners::ReduceChart(FunctionRecord& record) {
  return minimization_->ReduceChart(record);
}

ResultCode ScreenCommandRunners::MinimizeByHand(FunctionRecord& record) {
  return minimization_->MinimizeByHand(record);
}

ResultCode ScreenCommandRunners::MinimizeFast(FunctionRecord& record) {
  return minimization_->MinimizeFast(record);
}

ResultCode ScreenCommandRunners::Complement(FunctionRecord& result, FunctionRecord& source) {
  // The order turns round here: the runner takes the result first, the screen function takes it
  // last. Both are FunctionRecord references, so a swap would compile and write into the source.
  return ComplementOnScreen(console_, source, result);
}

ResultCode ScreenCommandRunners::Assumptions(FunctionRecord& result, FunctionRecord& source) {
  return AssumptionsOnScreen(console_, source, result);
}

ResultCode ScreenCommandRunners::Intersection(FunctionRecord& result,
                                              const std::vector<FunctionRecord*>& marked) {
  return IntersectionOnScreen(console_, marked, result);
}

ResultCode ScreenCommandRunners::Graph(FunctionRecord& result,
                                       const std::vector<FunctionRecord*>& marked,
                                       FunctionRecord& source) {
  // Source first, then the marked functions, then the result, again unlike the order of this
  // method's own parameters.
  return GraphOnScreen(console_, source, marked, result);
}

void ScreenCommandRunners::EditNote(Log& log, int index) {
  EditNoteWindow(console_, log, index, [this](std::uint32_t topic) { ShowHelp(topic); });
}

// Made afresh for each window. The help callback and the name's address both refer to objects that
// outlive the call, so the returned value can be passed on freely.
EditorSettings ScreenCommandRunners::EditorSettingsHere() {
  return {.help = [this](std::uint32_t topic) { ShowHelp(topic); },
          .output_name = &state_.default_output_name};
}

void ScreenCommandRunners::ViewFunction(DataSet& data) {
  OpenFunctionViewer(console_, data, EditorSettingsHere());
}

void ScreenCommandRunners::ShowMap(DataSet& data) {
  // The map has a settings type of its own, so the same two values are filled in by hand instead
  // of through EditorSettingsHere.
  FunctionMapSettings settings;
  settings.help = [this](std::uint32_t topic) { ShowHelp(topic); };
  settings.output_name = &state_.default_output_name;
  OpenFunctionMap(console_, data, settings);
}

// The editors on the data set.
EditorOutcome ScreenCommandRunners::EditTruthTable(DataSet& data) {
  // The editor's true becomes kSavedNewDataFile and its false kNothingSaved.
  return OpenTruthTableEditor(console_, data, EditorSettingsHere())
             ? EditorOutcome::kSavedNewDataFile
             : EditorOutcome::kNothingSaved;
}
EditorOutcome ScreenCommandRunners::EditRawData(DataSet& data) {
  return OpenDataMatrixEditor(console_, data, EditorSettingsHere())
             ? EditorOutcome::kSavedNewDataFile
             : EditorOutcome::kNothingSaved;
}
ResultCode ScreenCommandRunners::EditHypothesis(int number, FunctionRecord& result,
                                                FunctionRecord* edited) {
  return zel::EditHypothesis(console_, number, result, edited, EditorSettingsHere());
}
DialogChoice ScreenCommandRunners::CreateDataFile(DataSet& data) {
  // The data set must already point to a truth table record, since the pointer is dereferenced
  // without a test.
  return CreateTruthTable(console_, *data.truth_table);
}

void ScreenCommandRunners::ShowDataFile(DataSet& data) { ShowDataFileWindow(console_, data); }

void ScreenCommandRunners::ShowHelp(std::uint32_t topic_offset) {
  // The help callbacks given to the windows all end here, so the help file's path is looked up in
  // one place, at the time of the call.
  zel::ShowHelp(console_, state_.help_file_path, topic_offset);
}

void ScreenCommandRunners::EditFileTypes() { zel::EditFileTypes(console_, state_.settings); }

}  // namespace zel
