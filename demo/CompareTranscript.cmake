# Runs the preferences sessions and compares what they print with the golden transcript; on a
# difference the actual transcript is written beside the build's copy for a look.
execute_process(COMMAND ${RUNNER} ${PLUGIN} ${CLIENT}
  OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
file(READ ${GOLDEN} expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the sessions failed (${status}):\n${actual}\n${errors}")
endif()
if(NOT actual STREQUAL expected)
  file(WRITE prefs-transcript.actual.txt "${actual}")
  message(FATAL_ERROR "transcript differs from ${GOLDEN}:\n${actual}")
endif()
