# Fails unless the last message of a runner's trace begins with PROMPT: a
# screenshot's key script that went astray (the game asked something it did
# not expect) stops the build rather than publish another picture.
#
#   cmake -DTRACE=trace.txt -DPROMPT="LAUNCH MOTHERSHIP" -P check_screenshot_prompt.cmake
file(STRINGS ${TRACE} messages REGEX "^[0-9.]+ MSG ")
list(POP_BACK messages last)
string(REGEX REPLACE "^[0-9.]+ MSG " "" last "${last}")
string(FIND "${last}" "${PROMPT}" at)
if(NOT at EQUAL 0)
  # Indented lines come out as they are, unwrapped.
  message(FATAL_ERROR "${TRACE}:\n  the run ended at \"${last}\"\n  not at \"${PROMPT}\"")
endif()
