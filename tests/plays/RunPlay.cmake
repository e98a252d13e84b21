# Runs playtest scripts on a fresh data folder. Variables:
#   PLAYTEST  the playtest program        CONFIG  the packaged remote configuration
#   WORK      a folder of its own         SCRIPTS one script, or two separated by ';'
#   NOW       the clock at every start
#   SIZE      the window's size, WxH (optional)
#   MODE      once:    the scripts in turn on one folder (a second script sees a restarted game)
#             twice:   the scripts twice on two fresh folders; the saved records must match, less dates
#             apart:   each script on a fresh folder of its own (two devices); files the scripts write
#                      with relative paths land in WORK, which all of them share
cmake_minimum_required(VERSION 3.20)

set(size_args "")
if(SIZE)
  set(size_args --size ${SIZE})
endif()

function(play_one folder script)
  execute_process(
    COMMAND ${PLAYTEST} --data-dir ${folder} --remote-config ${CONFIG} --seed 3 --now ${NOW} ${size_args}
            ${script}
    WORKING_DIRECTORY ${WORK}  # screenshots and files that a script writes stay with its test
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script} failed under ${CONFIG}")
  endif()
endfunction()

function(play folder)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  foreach(script IN LISTS SCRIPTS)
    play_one(${folder} ${script})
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
elseif(MODE STREQUAL "apart")
  set(device 0)
  foreach(script IN LISTS SCRIPTS)
    math(EXPR device "${device} + 1")
    file(REMOVE_RECURSE ${WORK}/device${device})
    file(MAKE_DIRECTORY ${WORK}/device${device})
    play_one(${WORK}/device${device} ${script})
  endforeach()
else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
