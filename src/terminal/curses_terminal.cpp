// The ncursesw terminal back end.
#include "terminal/curses_terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/kd.h>
#endif

#include <langinfo.h>
#include <termios.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

#include "system/clock.h"
#include "system/cp437.h"
#include "system/helper_process.h"
#include "system/scratch_cleanup.h"

namespace zel {
namespace {

// Mouse reports: button presses and releases, in SGR form where the terminal knows it.
constexpr const char* kMouseOn = "\x1b[?1000h\x1b[?1006h";
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1000l";
constexpr int kEscWaitMs = 50;

// The one open terminal, for atexit (which cannot take arguments).
CursesTerminal* g_open_terminal = nullptr;
volatile std::sig_atomic_t g_restoring = 0;
// Set when the program was stopped and continued: the terminal shows something else now.
volatile std::sig_atomic_t g_continued = 0;

// What the signal handlers write and set, prepared while curses is started: a handler may
// only write() bytes and call tcsetattr(), never curses itself.
struct SignalRestore {
  bool ready = false;
  termios shell_modes{};    // the terminal as the shell left it
  termios program_modes{};  // the terminal as curses set it up
  char leave[512] = {};     // mouse off, plain attributes, cursor shown, main screen back
  char enter[512] = {};     // alternate screen, mouse on again
};
SignalRestore g_signal_restore;

void WriteRaw(const char* text) {
  std::size_t length = std::char_traits<char>::length(text);
  while (length > 0) {
    ssize_t n = ::write(STDOUT_FILENO, text, length);
    if (n <= 0) return;
    text += n;
    length -= static_cast<std::size_t>(n);
  }
}

void Append(char* buffer, std::size_t room, const char* text) {
  if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return;
  const std::size_t used = std::strlen(buffer);
  const std::size_t length = std::strlen(text);
  if (used + length + 1 > room) return;
  std::memcpy(buffer + used, text, length + 1);
}

// The terminal capabilities by name, from the database curses has loaded.
const char* Capability(const char* name) { return tigetstr(const_cast<char*>(name)); }

void PrepareSignalRestore(const termios& shell_modes) {
  SignalRestore& r = g_signal_restore;
  r.shell_modes = shell_modes;
  tcgetattr(STDIN_FILENO, &r.program_modes);
  r.leave[0] = '\0';
  Append(r.leave, sizeof r.leave, kMouseOff);
  Append(r.leave, sizeof r.leave, Capability("sgr0"));
  Append(r.leave, sizeof r.leave, Capability("cnorm"));
  Append(r.leave, sizeof r.leave, Capability("rmcup"));
  Append(r.leave, sizeof r.leave, "\r\n");
  r.enter[0] = '\0';
  Append(r.enter, sizeof r.enter, Capability("smcup"));
  Append(r.enter, sizeof r.enter, kMouseOn);
  r.ready = true;
}

// Inside a handler: the terminal back as the shell had it, by write() and tcsetattr() only.
void LeaveTerminalFromHandler() {
  if (!g_signal_restore.ready) return;
  WriteRaw(g_signal_restore.leave);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &g_signal_restore.shell_modes);
}

void RestoreAtExit() {
  // A helper process that calls exit() leaves the program's terminal alone.
  if (g_open_terminal != nullptr && !InHelperProcess()) g_open_terminal->Close();
}

void RestoreOnSignal(int signal_number) {
  const int saved_errno = errno;
  if (!g_restoring && !InHelperProcess()) {
    g_restoring = 1;
    LeaveTerminalFromHandler();
    // The scratch files of a minimization and the temporaries of a save go with the program.
    RemoveScratchDirectoriesNow();
    RemoveScratchFilesNow();
  }
  errno = saved_errno;
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// Ctrl-Z: the shell gets its terminal back (mouse reporting off) before the program stops,
// and the program sets it up again when it is continued.
void StopOnSignal(int) {
  const int saved_errno = errno;
  LeaveTerminalFromHandler();
  std::signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  std::raise(SIGTSTP);
  // Continued (SIGCONT).
  struct sigaction again {};
  again.sa_handler = StopOnSignal;
  sigemptyset(&again.sa_mask);
  sigaction(SIGTSTP, &again, nullptr);
  if (g_signal_restore.ready) {
    tcsetattr(STDIN_FILENO, TCSADRAIN, &g_signal_restore.program_modes);
    WriteRaw(g_signal_restore.enter);
  }
  g_continued = 1;  // the normal path draws the whole screen again
  errno = saved_errno;
}

void InstallSignalHandlers() {
  struct sigaction fatal {};
  fatal.sa_handler = RestoreOnSignal;
  sigemptyset(&fatal.sa_mask);
  for (int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) {
    sigaction(s, &fatal, nullptr);
  }
  struct sigaction stop {};
  stop.sa_handler = StopOnSignal;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, nullptr);
}

// PC colour numbers have red and blue the other way round from the terminal's.
short TerminalColour(int pc_colour) {
  int low = pc_colour & 7;
  int swapped = ((low & 1) << 2) | (low & 2) | ((low & 4) >> 2);
  return static_cast<short>(swapped | (pc_colour & 8));
}

}  // namespace

CursesTerminal::~CursesTerminal() { Close(); }

bool CursesTerminal::Open() {
  if (open_) return true;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    problem_ = OpenProblem::kNotATerminal;
    return false;
  }
  std::setlocale(LC_ALL, "");
  // The code-page-437 graphics need UTF-8 output; terminals today speak it even where the
  // locale was left at "C".
  if (std::string(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
  termios shell_modes{};
  tcgetattr(STDIN_FILENO, &shell_modes);
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    problem_ = OpenProblem::kUnknownTerminal;
    return false;
  }
  // A terminal that cannot put the cursor anywhere (TERM=dumb, a printing terminal) would
  // show nothing but a blank screen.
  const char* address = Capability("cup");
  if (address == nullptr || address == reinterpret_cast<const char*>(-1) ||
      tigetflag(const_cast<char*>("hc")) > 0) {
    endwin();
    delscreen(screen);
    problem_ = OpenProblem::kCannotAddressCursor;
    return false;
  }
  open_ = true;
  g_open_terminal = this;
  static bool exit_hook_installed = false;
  if (!exit_hook_installed) {
    exit_hook_installed = true;
    std::atexit(RestoreAtExit);
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // we decode the sequences ourselves
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  curs_set(0);
  colours_ = has_colors();
  if (colours_) {
    start_color();
    colour_count_ = COLORS >= 16 ? 16 : 8;
    colours_ = COLORS >= 8;
  }
  WriteRaw(kMouseOn);
  PrepareSignalRestore(shell_modes);
  InstallSignalHandlers();
  too_small_ = !BigEnough();
  if (too_small_) ShowTooSmall();
  return true;
}

void CursesTerminal::Close() {
  if (!open_) return;
  open_ = false;
  g_signal_restore.ready = false;
  WriteRaw(kMouseOff);
  curs_set(1);
  endwin();
  if (g_open_terminal == this) g_open_terminal = nullptr;
}

bool CursesTerminal::BigEnough() const { return LINES >= kScreenRows && COLS >= kScreenColumns; }

void CursesTerminal::ShowTooSmall() {
  erase();
  std::string lines[3] = {
      "ZEL needs a terminal of at least 80 x 25.",
      "This one has " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".",
      "Please make the window larger."};
  for (int i = 0; i < 3; ++i) {
    int row = LINES / 2 - 1 + i;
    int column = std::max(0, (COLS - static_cast<int>(lines[i].size())) / 2);
    if (row >= 0 && row < LINES)
      mvaddnstr(row, column, lines[i].c_str(), std::max(0, COLS - column));
  }
  curs_set(0);
  refresh();
  drawn_ = false;
}

void CursesTerminal::CheckSize() {
  bool small = !BigEnough();
  if (small) {
    too_small_ = true;
    ShowTooSmall();
    return;
  }
  if (too_small_ || !drawn_) {
    too_small_ = false;
    if (have_screen_) Redraw(true);
  }
}

short CursesTerminal::PairFor(Attribute attr) {
  int fg = Foreground(attr), bg = Background(attr);
  if (colour_count_ < 16) {
    fg &= 7;
    bg &= 7;
  }
  int colours = colour_count_ < 16 ? 8 : 16;
  int index = 1 + fg + bg * colours;
  if (index >= COLOR_PAIRS) {  // few pairs: fall back to eight colours
    fg &= 7;
    bg &= 7;
    index = 1 + fg + bg * 8;
    if (index >= COLOR_PAIRS) return 0;
  }
  short pair = static_cast<short>(index);
  short want_fg = TerminalColour(fg), want_bg = TerminalColour(bg);
  if (pair_ready_.size() <= static_cast<std::size_t>(pair)) pair_ready_.resize(pair + 1u, false);
  if (!pair_ready_[static_cast<std::size_t>(pair)]) {
    init_pair(pair, want_fg, want_bg);
    pair_ready_[static_cast<std::size_t>(pair)] = true;
  }
  return pair;
}

void CursesTerminal::DrawCell(int column, int row, const Cell& cell) {
  wchar_t text[2] = {static_cast<wchar_t>(cp437::ToUnicode(cell.character)), L'\0'};
  attr_t attrs = A_NORMAL;
  short pair = 0;
  if (colours_) {
    pair = PairFor(cell.attribute);
    if (colour_count_ < 16 && (cell.attribute & 0x08)) attrs |= A_BOLD;
  } else {
    // Monochrome: bright foreground is bold, a light background is reverse video.
    if (cell.attribute & 0x08) attrs |= A_BOLD;
    if (Background(cell.attribute) & 0x07) attrs |= A_REVERSE;
    if (Foreground(cell.attribute) == 1) attrs |= A_UNDERLINE;
  }
  cchar_t cc;
  setcchar(&cc, text, attrs, pair, nullptr);
  mvadd_wch(row - 1, column - 1, &cc);
}

void CursesTerminal::Redraw(bool all) {
  if (!open_ || too_small_ || !have_screen_) return;
  const std::vector<Cell>& cells = wanted_.Cells();
  if (all || !drawn_) {
    clearok(curscr, TRUE);
    on_terminal_.assign(cells.size(), Cell{0, 0xFF});  // matches nothing
  }
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column) {
      std::size_t i = static_cast<std::size_t>((row - 1) * kScreenColumns + column - 1);
      if (cells[i] == on_terminal_[i]) continue;
      DrawCell(column, row, cells[i]);
      on_terminal_[i] = cells[i];
    }
  drawn_ = true;
  switch (wanted_.GetCursorShape()) {
    case CursorShape::kHidden:
      curs_set(0);
      break;
    case CursorShape::kUnderline:
    case CursorShape::kHalf:
      curs_set(1);
      break;
    case CursorShape::kBlock:
      curs_set(2);
      break;
  }
  move(wanted_.CursorRow() - 1, wanted_.CursorColumn() - 1);
  refresh();
}

void CursesTerminal::RedrawIfContinued() {
  if (!g_continued) return;
  g_continued = 0;
  drawn_ = false;  // the terminal shows what the shell left there
  CheckSize();
}

void CursesTerminal::Show(const Screen& screen) {
  if (!open_) return;
  wanted_ = screen;
  have_screen_ = true;
  RedrawIfContinued();
  if (too_small_) return;
  Redraw(false);
}

bool CursesTerminal::Poll(InputEvent& event, int timeout_ms) {
  if (!open_) return false;
  std::int64_t deadline = SteadyMilliseconds() + std::max(timeout_ms, 0);
  for (;;) {
    RedrawIfContinued();
    if (!too_small_ && decoder_.Next(event)) return true;
    std::int64_t now = SteadyMilliseconds();
    int wait = static_cast<int>(std::max<std::int64_t>(0, deadline - now));
    if (decoder_.Incomplete()) wait = kEscWaitMs;
    timeout(wait);
    std::int64_t asked = SteadyMilliseconds();
    int ch = getch();
    if (ch == ERR) {
      if (decoder_.Incomplete()) {
        decoder_.Timeout();
        continue;
      }
      // A read that fails at once while we asked to wait: the terminal is gone.
      if (wait >= 20 && SteadyMilliseconds() - asked < wait / 2) {
        if (++failed_reads_ > 200) RestoreOnSignal(SIGHUP);
        SleepMilliseconds(10);
      } else {
        failed_reads_ = 0;
      }
      if (SteadyMilliseconds() >= deadline) return false;
      continue;
    }
    failed_reads_ = 0;
    if (ch == KEY_RESIZE) {
      CheckSize();
      continue;
    }
    if (ch >= 0 && ch < 256) {
      if (too_small_) continue;  // typed blind: dropped, not acted on
      decoder_.Feed(static_cast<std::uint8_t>(ch), SteadyMilliseconds());
    }
  }
}

namespace {
bool ConsoleLockFlags(unsigned char& flags) {
#if defined(__linux__) && defined(KDGKBLED)
  return ioctl(STDIN_FILENO, KDGKBLED, &flags) == 0;
#else
  (void)flags;
  return false;
#endif
}
}  // namespace

std::uint8_t CursesTerminal::ShiftState() const {
  unsigned char flags = 0;
  if (!ConsoleLockFlags(flags)) return 0;
  std::uint8_t state = 0;
  if (flags & 0x04) state |= kShiftStateCapsLock;  // LED_CAP
  if (flags & 0x02) state |= kShiftStateNumLock;   // LED_NUM
  return state;
}

bool CursesTerminal::KnowsShiftState() const {
  unsigned char flags = 0;
  return ConsoleLockFlags(flags);
}

void CursesTerminal::Beep() {
  if (open_) beep();
}

}  // namespace zel
