# The start-up tests run the real zel binary: build it before them.
cmake_language(DEFER CALL add_dependencies zel_tests_app zel)
