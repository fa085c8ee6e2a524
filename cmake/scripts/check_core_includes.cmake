# Run before the core library builds: a core file (one of the core folders, not named
# *_window, *_dialog or *_screen) that includes the screen side would otherwise fail only at
# the link, far from its cause. FILE_LIST names a file listing the core sources and headers,
# SOURCE_DIR is the src folder, STAMP the file written when all is well.
file(STRINGS "${FILE_LIST}" FILES)
set(problems "")
foreach(file ${FILES})
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" included "${line}")
    if(included MATCHES "^(terminal|widgets|ui|app|cli)/" OR
       included MATCHES "_(window|dialog|screen)\\.h$")
      file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
      string(APPEND problems "  ${name} includes ${included}\n")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR
    "Core files include the screen side:\n${problems}"
    "A file that draws or reads keys is a screen file: its name must end in _window, _dialog "
    "or _screen, so that it builds into the screens library (src/LAYERS.md).")
endif()
file(TOUCH "${STAMP}")
