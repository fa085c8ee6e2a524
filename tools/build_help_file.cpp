// Build tool: compiles the plain-text help topics into the binary help file ZEL.HLP.
// Usage: build_help_file OUTPUT TOPIC1.txt ... TOPICn.txt (topics in offset order).
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ui/help_topics.h"

namespace {

// Appends the file's lines to the vector and drops blank lines at the end, so blank lines inside a
// topic still count. Failures are reported here with path and line number, which is why main only
// returns 1.
bool ReadTopic(const char* path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot open\n";
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Binary mode can leave the carriage return of a CRLF line ending in place; as code 13 it
    // would fail the check below. Tabs are refused there too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (unsigned char c : line) {
      if (c < 32 || c > 126) {
        std::cerr << path << ":" << number << ": only printable ASCII is allowed\n";
        return false;
      }
    }
    if (static_cast<int>(line.size()) > zel::kHelpLineTextMax) {
      std::cerr << path << ":" << number << ": line longer than " << zel::kHelpLineTextMax
                << " characters\n";
      return false;
    }
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t topic_count = zel::kHelpTopicOffsets.size();
  // The two extra arguments are the program name and the output path, so topic t is argv[t + 2].
  if (static_cast<std::size_t>(argc) != topic_count + 2) {
    std::cerr << "usage: build_help_file OUTPUT followed by " << topic_count << " topic files\n";
    return 2;
  }
  std::vector<unsigned char> image;
  for (std::size_t t = 0; t < topic_count; ++t) {
    const char* path = argv[t + 2];
    std::vector<std::string> lines;
    if (!ReadTopic(path, lines)) return 1;
    const std::size_t start = zel::kHelpTopicOffsets[t];
    // A topic is a two-byte line count followed by one fixed-size record per line.
    const std::size_t size = 2 + lines.size() * zel::kHelpLineBytes;
    if (t + 1 < topic_count && start + size > zel::kHelpTopicOffsets[t + 1]) {
      std::cerr << path << ": " << lines.size() << " lines do not fit before the next topic\n";
      return 1;
    }
    // The check above keeps topics in ascending order without overlap, so this only grows the
    // image. The zeros fill gaps between topics and the unused end of each record.
    image.resize(start + size, 0);
    // Low byte first: 300 lines (0x012C) are stored as 2C 01.
    image[start] = static_cast<unsigned char>(lines.size() & 0xFF);
    image[start + 1] = static_cast<unsigned char>(lines.size() >> 8);
    std::size_t at = start + 2;
    for (const std::string& text : lines) {
      // Each record starts with its text length, then the characters.
      image[at] = static_cast<unsigned char>(text.size());
      for (std::size_t i = 0; i < text.size(); ++i) {
        image[at + 1 + i] = static_cast<unsigned char>(text[i]);
      }
      at += zel::kHelpLineBytes;
    }
  }
  // Write beside the target and rename, so a failed build never leaves a half file.
  const std::string output = argv[1];
  const std::string partial = output + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
    // Closing flushes the buffer, so the test below also catches late write errors, as well as a
    // failed open.
    out.close();
    if (!out) {
      std::cerr << partial << ": cannot write\n";
      std::remove(partial.c_str());
      return 1;
    }
  }
  if (std::rename(partial.c_str(), output.c_str()) != 0) {
    std::cerr << output << ": cannot replace\n";
    std::remove(partial.c_str());
    return 1;
  }
  return 0;
}
