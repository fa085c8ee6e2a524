// The function algebra on the screen.
#include "algebra/algebra_screen.h"

#include <functional>

#include "algebra/assumptions.h"
#include "algebra/complement.h"
#include "algebra/derived_function.h"
#include "algebra/graph.h"
#include "algebra/intersection.h"
#include "minimize/minimization_error_window.h"
#include "minimize/prime_implicant_progress.h"
#include "terminal/escape_poll.h"
#include "truthtable/please_wait_window.h"
#include "widgets/message_box.h"

namespace zel {
namespace {

// The box of the function algebra: columns 26 to 55, rows 7 to 11, the text at column 28.
void OpenWaitBox(PleaseWaitWindow& wait, const char* text) { wait.OpenAt(26, 7, 55, 11, 28, text); }

// No display, but Esc is watched; keys typed meanwhile are kept for what follows.
class EscapeOnly final : public PrimeImplicantProgress {
 public:
  explicit EscapeOnly(Console& console) : escape_(console) {}
  bool CancelRequested() override { return escape_.CancelRequested(); }
  // Used after a search that did not finish, so that keys typed during it do not answer the next
  // box or screen. After a completed search they stay kept.
  void ForgetTypedKeys() { escape_.ForgetKeptKeys(); }

 private:
  EscapePoll escape_;
};

// Every way out of the box gives the same result, so there is no answer to hand back to the
// caller.
void ShowError(Console& console, std::vector<std::string> lines) {
  enum { kOkResult = 1 };
  MessageBox box("Error", std::move(lines));
  box.AddButton("  ~O~k  ", keys::kAltO, kOkResult);
  box.AddKey(keys::kF10, kOkResult);
  box.SetEscapeResult(kOkResult);
  box.Run(console);
}

// A stop of the search other than Esc is explained.
void ReportStop(Console& console, ResultCode result) {
  // Esc was the user's own choice and needs no explanation. kNoDontCareUsed is an answer about the
  // solution rather than a stopped search, so it goes back to the caller without a box.
  if (result != kOk && result != kCancelled && result != kNoDontCareUsed) {
    ShowMinimizationError(console, result);
  }
}

// The search for the primes of a function under the box. `prepare` (may be empty) marks the
// configurations first; its failure is shown with `prepare_error_lines` and no search runs.
ResultCode SearchUnderBox(Console& console, const char* text,
                          const std::function<ResultCode(PrimeImplicantProgress&)>& search,
                          const std::function<ResultCode()>& prepare = {},
                          std::vector<std::string> (*prepare_error_lines)(ResultCode) = nullptr) {
  // Two codes, so that after the block it is still known whether the marking or the search failed;
  // each has its own error text.
  ResultCode prepared = kOk;
  ResultCode result = kOk;
  {
    // The block ends the life of the wait box before any error box opens.
    PleaseWaitWindow wait(console);
    OpenWaitBox(wait, text);
    // Runs before the Esc watch exists, so the marking itself cannot be cancelled. With no
    // `prepare`, the code stays kOk and the search starts at once.
    if (prepare) prepared = prepare();
    if (prepared == kOk) {
      EscapeOnly progress(console);
      result = search(progress);
      if (result != kOk) progress.ForgetTypedKeys();
    }
  }
  // Without a function for the lines, the failure is returned but not shown.
  if (prepared != kOk) {
    if (prepare_error_lines != nullptr) ShowError(console, prepare_error_lines(prepared));
    return prepared;
  }
  ReportStop(console, result);
  return result;
}

}  // namespace

// Any code other than kIntersectionEmpty gets the text about compatibility, so call this only with
// a failure.
std::vector<std::string> IntersectionErrorLines(ResultCode code) {
  if (code == kIntersectionEmpty) {
    return {" The Intersection of the Marked Functions ", " Is the NULL Set. "};
  }
  return {" The Marked Functions are Not Compatible. ",
          " Please Be Sure that All Functions Marked ",
          " for Intersections Use the Same Variables ", " in the Same Order. "};
}

// As with intersections, the last text serves every other code. The 26 in the text repeats
// kMaxGraphFunctions and has to change with it.
std::vector<std::string> GraphErrorLines(ResultCode code) {
  if (code == kGraphTooManyFunctions) {
    return {" At Most 26 Functions Can Be Marked Y ", " for Graphing.  Please Clear the Y Mark ",
            " of the Functions You Do Not Need. "};
  }
  return {" The Marked Functions are Not Compatible. ",
          " Please Be Sure that All Functions Marked ", " for Graphing Use the Same Variables in ",
          " the Same Order. "};
}

// Marking and search both happen inside Complement, so no `prepare` is passed. The lambda can
// capture by reference because SearchUnderBox calls it before returning.
ResultCode ComplementOnScreen(Console& console, const FunctionRecord& source,
                              FunctionRecord& result, const std::string& scratch_parent) {
  return SearchUnderBox(console, kComplementWaitText, [&](PrimeImplicantProgress& progress) {
    return Complement(source, result, progress, scratch_parent);
  });
}

// When the solution covers no don't care, kNoDontCareUsed comes back with no box shown; telling
// the user is left to the caller.
ResultCode AssumptionsOnScreen(Console& console, const FunctionRecord& source,
                               FunctionRecord& result, const std::string& scratch_parent) {
  return SearchUnderBox(console, kAssumptionsWaitText, [&](PrimeImplicantProgress& progress) {
    return Assumptions(source, result, progress, scratch_parent);
  });
}

// The marking is passed separately because its failures have texts of their own. The search then
// calls DerivedPrimeImplicants directly, since Intersection would do the marking a second time.
ResultCode IntersectionOnScreen(Console& console, const std::vector<FunctionRecord*>& marked,
                                FunctionRecord& result, const std::string& scratch_parent) {
  return SearchUnderBox(
      console, kIntersectionWaitText,
      [&](PrimeImplicantProgress& progress) {
        return DerivedPrimeImplicants(result, progress, scratch_parent);
      },
      [&] { return PrepareIntersection(marked, result); }, IntersectionErrorLines);
}

// Graphing makes no prime implicant search, so it bypasses SearchUnderBox and does not watch Esc.
ResultCode GraphOnScreen(Console& console, const FunctionRecord& x,
                         const std::vector<FunctionRecord*>& ys, FunctionRecord& result) {
  ResultCode code = kOk;
  {
    PleaseWaitWindow wait(console);
    OpenWaitBox(wait, kGraphWaitText);
    code = Graph(x, ys, result);
  }
  if (code != kOk) ShowError(console, GraphErrorLines(code));
  return code;
}

}  // namespace zel
