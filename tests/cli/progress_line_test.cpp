// The progress line: rewritten in place, at most ten times a second, blanked at the end.
#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace zel {
namespace {

std::string Contents(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  return text;
}

TEST(ProgressLine, IsRewrittenInPlaceAndBlankedAtTheEnd) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  {
    ProgressLine line(file);
    line.Show("Reading BIG.ZDM...", true);
    line.Show("Reading BIG.ZDM... 4096 cases");  // too soon after the first: not drawn
    line.Show("Read", true);                     // shorter: the rest of the old text blanked
  }
  EXPECT_EQ(Contents(file),
            "\rReading BIG.ZDM...\rReading BIG.ZDM..."
            "\rRead              \rRead"
            "\r    \r");
  std::fclose(file);
}

}  // namespace
}  // namespace zel
