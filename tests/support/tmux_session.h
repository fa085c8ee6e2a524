// The real zel binary in a real terminal: a tmux server of the test's own, keys sent to it,
// the pane read back; and the small helpers around it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/file_contents.h"
#include "support/scratch_dir.h"

namespace zel::testing_support {

inline bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

inline std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

inline std::string Output(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// The 1-based screen column of `text` in a UTF-8 line (0 when absent).
inline int ColumnOf(const std::string& line, const std::string& text) {
  std::size_t at = line.find(text);
  if (at == std::string::npos) return 0;
  int column = 1;
  for (std::size_t i = 0; i < at; ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
  return column;
}

// One tmux server of our own, so nothing else on the machine is touched.
class Tmux {
 public:
  explicit Tmux(int width, int height, const std::string& command, const std::string& dir)
      : socket_("zeltest" + std::to_string(getpid()) + "-" + std::to_string(NextNumber())) {
    Run("new-session -d -x " + std::to_string(width) + " -y " + std::to_string(height) + " -c " +
        Quoted(dir) + " " + Quoted(command));
  }
  ~Tmux() { Run("kill-server"); }
  void Run(const std::string& args) const {
    std::string command = "tmux -L " + socket_ + " " + args + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
    }
  }
  std::string Pane() const { return Output("tmux -L " + socket_ + " capture-pane -p"); }
  // The pane with its colours as escape sequences.
  std::string ColouredPane() const { return Output("tmux -L " + socket_ + " capture-pane -p -e"); }
  std::string Row(int row) const {  // 1-based
    std::stringstream lines(Pane());
    std::string line;
    for (int i = 1; std::getline(lines, line); ++i)
      if (i == row) return line;
    return {};
  }
  // Waits until the pane shows `text`; false after `seconds`.
  bool WaitFor(const std::string& text, double seconds = 10) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (Pane().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  void Keys(const std::string& keys) const { Run("send-keys " + keys); }
  // A format of the pane ("#{mouse_standard_flag}", "#{alternate_on}").
  std::string Format(const std::string& format) const {
    std::string out = Output("tmux -L " + socket_ + " display-message -p " + Quoted(format));
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }
  // Waits until the format gives `value`; false after `seconds`.
  bool WaitForFormat(const std::string& format, const std::string& value,
                     double seconds = 10) const {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (Format(format) == value) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  // A server per session: the last test's server may still be going away.
  static int NextNumber() {
    static int number = 0;
    return ++number;
  }
  std::string socket_;
};

inline bool WaitForFile(const std::string& path, double seconds = 10) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (access(path.c_str(), F_OK) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// The zel binary of the build, in tmux; skipped where tmux is missing.
class ZelInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("tmux")) GTEST_SKIP() << "tmux is not installed";
    binary_ = std::string(ZEL_BINARY_DIR) + "/zel";
    ASSERT_EQ(access(binary_.c_str(), X_OK), 0) << "build the zel target first";
  }
  // zel with its settings in the scratch directory; the exit code lands in exit.txt.
  std::string Command(const ScratchDir& dir, const std::string& switches = "") const {
    return Quoted(binary_) + " " + Quoted("/D" + dir.Dir()) + " " + switches +
           "; echo EXIT=$? > exit.txt; sleep 30";
  }
  // From the first screen to the build dialog of the first data file of the list.
  static void OpenFirstDataFile(const Tmux& tmux) {
    ASSERT_TRUE(tmux.WaitFor("Open a Data File and Begin Building a Truth Table", 15))
        << tmux.Pane();
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitFor("F1=Help  Alt-X=Quit")) << tmux.Pane();
    tmux.Keys("M-o");
    ASSERT_TRUE(tmux.WaitFor("Select A File")) << tmux.Pane();
    tmux.Keys("Tab Enter");
    ASSERT_TRUE(tmux.WaitFor("BUILD A TRUTH TABLE")) << tmux.Pane();
  }
  // Alt-X, confirmed: the program, still running until then, ends with status 0.
  static void QuitWithStatusZero(const Tmux& tmux, const ScratchDir& dir) {
    EXPECT_FALSE(std::ifstream(dir.File("exit.txt")).good()) << "the program ended";
    tmux.Keys("M-x");
    ASSERT_TRUE(tmux.WaitFor("Are you sure that you want to Exit ZEL?")) << tmux.Pane();
    tmux.Keys("M-x");
    ASSERT_TRUE(WaitForFile(dir.File("exit.txt"))) << tmux.Pane();
    usleep(100 * 1000);
    EXPECT_EQ(FileContents(dir.File("exit.txt")), "EXIT=0\n");
  }
  std::string binary_;
};

}  // namespace zel::testing_support
