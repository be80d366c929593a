# Runs a demo program and compares what it prints with a golden transcript; on a difference the
# actual transcript is written beside the build's copy for a look.
#   cmake -DGOLDEN=<golden transcript> -P CompareTranscript.cmake -- <runner> [<argument>...]
set(command)
set(after_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_separator)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_separator TRUE)
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "no runner given after --")
endif()

execute_process(COMMAND ${command}
  OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
file(READ ${GOLDEN} expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${command} failed (${status}):\n${actual}\n${errors}")
endif()
if(NOT actual STREQUAL expected)
  get_filename_component(name ${GOLDEN} NAME_WE)
  file(WRITE ${name}.actual.txt "${actual}")
  message(FATAL_ERROR "transcript differs from ${GOLDEN}:\n${actual}")
endif()
