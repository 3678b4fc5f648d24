# SPDX-License-Identifier: GPL-3.0-or-later

# The one way a test is added, in every folder of tests/: what it runs, the
# labels of its kind and its environment.
#
#   addizione_test(NAME
#     [SOURCE file... [LINK library...]]   a QtTest program built under NAME
#     | [TARGET target]                    or a program built for another test
#     | [SCRIPT file]                      or a script of the folder's (Bash;
#                                          Python where it ends in .py; a test of
#                                          Node.js's test runner in .mjs)
#     [ARGUMENTS argument...]              what the program or script is given
#     [SESSION [option...]]                run inside a desktop session of its own
#                                          (tests/session/run_in_session.sh OPTIONS --)
#     [RUNNER file]                        or inside another wrapper, a script of
#                                          tests/ that takes the program and its
#                                          arguments
#     [PLATFORM platform]                  Qt's platform: none for the window-free
#                                          logic (a window would abort), offscreen
#                                          for the window
#     [LABELS kind...]                     its kinds (tests/CMakeLists.txt lists them)
#     [ENVIRONMENT VAR=value...]           each variable an argument of its own
#     [TIMEOUT seconds] [LOCK resource] [COST cost])
#
# Every test finds the folder of the facts its scripts read (CMakeLists.txt)
# in ADDIZIONE_TEST_FACTS. A test program is built into the tests' build
# folder, whatever its folder: build/tests/NAME.
get_filename_component(ADDIZIONE_TESTS_DIR ${CMAKE_CURRENT_LIST_DIR}/../tests ABSOLUTE)

# Built for Windows on Linux, each test program runs under Wine, in the Wine
# prefix that scripts/windows makes for the run before it builds, finding Qt's
# and MinGW's DLLs where the build found them (cmake/windows/Deploy.cmake).
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(CMAKE_CROSSCOMPILING_EMULATOR bash ${ADDIZIONE_TESTS_DIR}/windows/run_in_wine.sh
      --prefix ${CMAKE_BINARY_DIR}/wine)
  foreach(dir IN LISTS ADDIZIONE_WINDOWS_DLL_DIRS)
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR --path ${dir})
  endforeach()
endif()

function(addizione_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET;SCRIPT;RUNNER;PLATFORM;TIMEOUT;LOCK;COST"
                        "SOURCE;LINK;ARGUMENTS;SESSION;LABELS;ENVIRONMENT")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "addizione_test(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_LABELS)
    message(FATAL_ERROR "addizione_test(${name}): every test carries the label of its kind")
  endif()
  # A program of the build is named by its target where it runs alone, so that
  # ctest runs it through the emulator of a cross build (Wine); by its file
  # inside a wrapper.
  set(wrapped FALSE)
  if(DEFINED arg_SESSION OR "SESSION" IN_LIST arg_KEYWORDS_MISSING_VALUES OR arg_RUNNER)
    set(wrapped TRUE)
  endif()
  if(arg_SOURCE)
    add_executable(${name} ${arg_SOURCE})
    target_link_libraries(${name} PRIVATE ${arg_LINK} Qt6::Test)
    set(arg_TARGET ${name})
  endif()
  if(arg_TARGET AND wrapped)
    set(program $<TARGET_FILE:${arg_TARGET}>)
  elseif(arg_TARGET)
    set(program ${arg_TARGET})
  elseif(arg_SCRIPT MATCHES "\\.py$")
    # By the interpreter's path: a program ctest would run through Wine in the
    # Windows build.
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(program ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/${arg_SCRIPT})
  elseif(arg_SCRIPT MATCHES "\\.mjs$")
    find_program(NODE node REQUIRED)
    set(program ${NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/${arg_SCRIPT})
  elseif(arg_SCRIPT)
    set(program bash ${CMAKE_CURRENT_SOURCE_DIR}/${arg_SCRIPT})
  else()
    message(FATAL_ERROR "addizione_test(${name}): SOURCE, TARGET or SCRIPT")
  endif()

  set(command ${program} ${arg_ARGUMENTS})
  if(arg_RUNNER)
    set(command bash ${ADDIZIONE_TESTS_DIR}/${arg_RUNNER} ${command})
  elseif(wrapped)
    set(command bash ${ADDIZIONE_TESTS_DIR}/session/run_in_session.sh ${arg_SESSION} -- ${command})
  endif()
  add_test(NAME ${name} COMMAND ${command})

  set(environment ADDIZIONE_TEST_FACTS=${ADDIZIONE_TEST_FACTS} ${arg_ENVIRONMENT})
  if(arg_PLATFORM)
    list(PREPEND environment QT_QPA_PLATFORM=${arg_PLATFORM})
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  if(arg_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
  if(arg_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${arg_LOCK})
  endif()
  if(arg_COST)
    set_tests_properties(${name} PROPERTIES COST ${arg_COST})
  endif()
endfunction()
