# The command line's tests run the real zel binary.
cmake_language(DEFER CALL add_dependencies zel_tests_cli zel)
