// The ncursesw terminal back end.
#include "terminal/curses_terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/kd.h>
#endif

#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

#include "system/clock.h"
#include "system/cp437.h"

namespace zel {
namespace {

// Mouse reports: button presses and releases, in SGR form where the terminal knows it.
constexpr const char* kMouseOn = "\x1b[?1000h\x1b[?1006h";
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1000l";
constexpr int kEscWaitMs = 50;

// The one open terminal, for the signal handlers and atexit (they cannot take arguments).
CursesTerminal* g_open_terminal = nullptr;
volatile std::sig_atomic_t g_restoring = 0;

void WriteRaw(const char* text) {
  std::size_t length = std::char_traits<char>::length(text);
  while (length > 0) {
    ssize_t n = ::write(STDOUT_FILENO, text, length);
    if (n <= 0) return;
    text += n;
    length -= static_cast<std::size_t>(n);
  }
}

void RestoreAtExit() {
  if (g_open_terminal != nullptr) g_open_terminal->Close();
}

void RestoreOnSignal(int signal_number) {
  if (!g_restoring) {
    g_restoring = 1;
    WriteRaw(kMouseOff);
    endwin();
  }
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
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
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
  std::setlocale(LC_ALL, "");
  // The code-page-437 graphics need UTF-8 output; terminals today speak it even where the
  // locale was left at "C".
  if (std::string(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
  if (newterm(nullptr, stdout, stdin) == nullptr) return false;
  open_ = true;
  g_open_terminal = this;
  static bool handlers_installed = false;
  if (!handlers_installed) {
    handlers_installed = true;
    std::atexit(RestoreAtExit);
    for (int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
      std::signal(s, RestoreOnSignal);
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
  too_small_ = !BigEnough();
  if (too_small_) ShowTooSmall();
  return true;
}

void CursesTerminal::Close() {
  if (!open_) return;
  open_ = false;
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

void CursesTerminal::Show(const Screen& screen) {
  if (!open_) return;
  wanted_ = screen;
  have_screen_ = true;
  if (too_small_) return;
  Redraw(false);
}

bool CursesTerminal::Poll(InputEvent& event, int timeout_ms) {
  if (!open_) return false;
  std::int64_t deadline = SteadyMilliseconds() + std::max(timeout_ms, 0);
  for (;;) {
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
