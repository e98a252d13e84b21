# Runs playtest scripts on a fresh data folder. Variables:
#   PLAYTEST  the playtest program        CONFIG  the packaged remote configuration
#   WORK      a folder of its own         SCRIPTS one script, or two separated by ';'
#   MODE      once:    the scripts in turn on one folder (a second script sees a restarted game)
#             twice:   the scripts twice on two fresh folders; the saved records must match, less dates
cmake_minimum_required(VERSION 3.20)

function(play folder)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  foreach(script IN LISTS SCRIPTS)
    execute_process(
      COMMAND ${PLAYTEST} --data-dir ${folder} --remote-config ${CONFIG} --seed 3 --now 2026-12-29T10:00:00
              ${script}
      WORKING_DIRECTORY ${folder}  # screenshots that a script takes stay with its data
      RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${script} failed under ${CONFIG}")
    endif()
  endforeach()
endfunction()

# The record with every date taken out: the virtual clock runs on from the real one at start.
function(record folder out)
  file(READ ${folder}/preferences.json text)
  string(REGEX REPLACE "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9:.]+" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "once")
  play(${WORK}/data)
elseif(MODE STREQUAL "twice")
  play(${WORK}/first)
  play(${WORK}/second)
  record(${WORK}/first first)
  record(${WORK}/second second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "the same seed saved two different records:\n${first}\n---\n${second}")
  endif()
else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
