# Installs the build into a fresh prefix outside both trees and plays the demo from there, in a
# working directory of its own: the installed game must find its content by itself.
#   cmake -DBUILD_DIR=<build folder> -P InstalledDemo.cmake

if(NOT BUILD_DIR)
  message(FATAL_ERROR "pass -DBUILD_DIR=<build folder>")
endif()
set(temp "$ENV{TMPDIR}")
if(NOT temp)
  set(temp /tmp)
endif()
string(RANDOM LENGTH 8 suffix)
set(work "${temp}/prowl-installed-${suffix}")
file(MAKE_DIRECTORY "${work}/elsewhere")

execute_process(
  COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${work}/prefix"
  RESULT_VARIABLE installed OUTPUT_QUIET ERROR_VARIABLE install_errors)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed}): ${install_errors}")
endif()

execute_process(
  COMMAND "${work}/prefix/bin/prowl" --headless --demo --data-dir "${work}/data"
          --snapshots "${work}/snapshots.jsonl"
  WORKING_DIRECTORY "${work}/elsewhere"
  RESULT_VARIABLE played OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
set(failure "")
if(NOT played EQUAL 0)
  string(APPEND failure "the installed demo ended with ${played}\n")
endif()
if(NOT out MATCHES "Coin total: [0-9]+")
  string(APPEND failure "the installed demo printed no coin total\n")
endif()
string(FIND "${err}" "Content folder: ${work}/prefix/share/prowl" used)
if(used EQUAL -1)
  string(APPEND failure "the installed game did not read ${work}/prefix/share/prowl\n")
endif()
if(failure)
  message(FATAL_ERROR "${failure}(kept in ${work})\nstdout:\n${out}\nstderr:\n${err}")
endif()
file(REMOVE_RECURSE "${work}")
message(STATUS "The installed tree played the demo: ${CMAKE_MATCH_0}")
