// A scratch directory of the running test's own: ctest runs test cases in parallel.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zel {

// ZEL_BINARY_DIR/test_tmp/<suite>.<test>/, emptied; ends with "/".
inline std::string FreshTestDirectory() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path dir = std::filesystem::path(ZEL_BINARY_DIR) / "test_tmp" /
                                    (std::string(info->test_suite_name()) + "." + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string() + "/";
}

}  // namespace zel
