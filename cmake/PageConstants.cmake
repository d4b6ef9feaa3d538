# Writes the page's module of the platform layer's numbers (OUTPUT, a JavaScript module)
# from the C++ headers that define them: the menu item states and message box values of
# platform/Types.h (TYPES_H) and the order of a scroll bar's actions in platform/Controls.h
# (CONTROLS_H). The page and the program then cannot disagree on what a number means.
#   cmake -DTYPES_H=... -DCONTROLS_H=... -DOUTPUT=... -P cmake/PageConstants.cmake

# What the page uses; a name missing from the header stops the build.
set(NAMES MF_ENABLED MF_GRAYED MF_DISABLED MB_OK MB_YESNO MB_SAVEDONTSAVECANCEL MB_ICONQUESTION MB_ICONEXCLAMATION
          IDOK IDCANCEL IDYES IDNO)

file(READ ${TYPES_H} types)
set(body "")
foreach(name IN LISTS NAMES)
  if(NOT types MATCHES "constexpr (unsigned|int) ${name} = ([0-9A-Fa-fx]+);")
    message(FATAL_ERROR "${TYPES_H} defines no ${name}")
  endif()
  string(APPEND body "export const ${name} = ${CMAKE_MATCH_2};\n")
endforeach()

file(READ ${CONTROLS_H} controls)
if(NOT controls MATCHES "enum class Action {([^}]*)}")
  message(FATAL_ERROR "${CONTROLS_H} has no scroll bar Action enum")
endif()
string(REGEX REPLACE "[ \t\n]" "" actions "${CMAKE_MATCH_1}")
string(REPLACE "," ";" actions "${actions}")
set(entries "")
set(index 0)
foreach(action IN LISTS actions)
  if(NOT action MATCHES "^[A-Za-z]+$")
    # An enumerator with its own value would break the count below.
    message(FATAL_ERROR "${CONTROLS_H}: scroll bar action '${action}' is not a plain name")
  endif()
  list(APPEND entries "${action}: ${index}")
  math(EXPR index "${index} + 1")
endforeach()
list(JOIN entries ", " entries)
string(APPEND body "// A scroll bar's actions, as the program numbers them (platform::ScrollBar::Action).\n")
string(APPEND body "export const ScrollAction = Object.freeze({ ${entries} });\n")

set(text "// Made by the build from platform/Types.h and platform/Controls.h: edit those.\n${body}")
file(WRITE ${OUTPUT} "${text}")
