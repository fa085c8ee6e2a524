# The help file: the topics under help/ are compiled into ZEL.HLP beside the zel executable.
set(ZEL_HELP_TOPICS
  ${CMAKE_CURRENT_SOURCE_DIR}/help/01_log.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/help/02_file_selection.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/help/03_file_type.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/help/04_build_truth_table.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/help/05_choose_configurations.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/help/06_stepwise_chart.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/help/07_minimize_by_hand.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/help/08_function_viewer.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/help/09_truth_table_editor.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/help/10_data_matrix_editor.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/help/11_hypothesis_editor.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/help/12_function_map.txt)

add_executable(zel_build_help_file ${CMAKE_CURRENT_SOURCE_DIR}/tools/build_help_file.cpp)
target_include_directories(zel_build_help_file PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)

# Beside the executable: the program looks for its help file in its own directory.
get_target_property(ZEL_HELP_DIR zel RUNTIME_OUTPUT_DIRECTORY)
if(NOT ZEL_HELP_DIR)
  set(ZEL_HELP_DIR ${CMAKE_BINARY_DIR})
endif()
set(ZEL_HELP_FILE ${ZEL_HELP_DIR}/ZEL.HLP)
add_custom_command(
  OUTPUT ${ZEL_HELP_FILE}
  COMMAND zel_build_help_file ${ZEL_HELP_FILE} ${ZEL_HELP_TOPICS}
  DEPENDS zel_build_help_file ${ZEL_HELP_TOPICS} ${CMAKE_CURRENT_SOURCE_DIR}/src/ui/help_topics.h
  COMMENT "Building the help file ZEL.HLP"
  VERBATIM)
add_custom_target(zel_help_file ALL DEPENDS ${ZEL_HELP_FILE})
add_dependencies(zel zel_help_file)

# The screen tests read the built help file; the test programs are defined after this file.
function(zel_help_file_for_tests)
  if(TARGET zel_tests_ui)
    add_dependencies(zel_tests_ui zel_help_file)
  endif()
endfunction()
cmake_language(DEFER CALL zel_help_file_for_tests)
