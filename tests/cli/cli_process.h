// Runs the real zel binary with arguments, as a script would: its exit status, what it wrote
// to standard output and standard error (standard input empty, not a terminal).
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_contents.h"

namespace zel::testing_support {

struct CliRun {
  int status = -1;  // the exit status; 128 + N when signal N ended it
  std::string out;
  std::string err;
};

// `directory`: where it runs and where its captured streams are kept (".zel-out", ".zel-err").
inline CliRun RunZel(const std::vector<std::string>& arguments, const std::string& directory) {
  const std::string out_path = directory + "/.zel-out";
  const std::string err_path = directory + "/.zel-err";
  const std::string binary = std::string(ZEL_BINARY_DIR) + "/zel";
  std::vector<std::string> words = {binary};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(directory.c_str()) != 0) _exit(97);
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0) _exit(98);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execv(argv[0], argv.data());
    _exit(99);
  }
  CliRun run;
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = FileContents(out_path);
  run.err = FileContents(err_path);
  unlink(out_path.c_str());
  unlink(err_path.c_str());
  return run;
}

}  // namespace zel::testing_support
