# The start-up tests run the real zel binary: build it before them.
cmake_language(DEFER CALL add_dependencies zel_tests_app zel)

# Scratch files of the platform benchmark go to the build tree.
function(zel_platform_bench_tmp)
  if(TARGET bench_platform_services)
    target_compile_definitions(bench_platform_services PRIVATE ZEL_BENCH_TMP="${CMAKE_BINARY_DIR}")
  endif()
endfunction()
cmake_language(DEFER CALL zel_platform_bench_tmp)
