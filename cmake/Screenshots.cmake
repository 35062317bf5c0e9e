# The screenshots of the AppStream data, drawn by the headless runner from the
# key scripts in packaging/screenshots/ (at the runner's 640x480) and installed
# in /usr/share/zenosphere/screenshots/. Software centres fetch them from the
# web: with each release, publish the installed files, under the same names,
# at ZENO_SCREENSHOTS_URL (the homepage's screenshots/ folder), where the
# AppStream data's <image> elements point.
#
# Both show a game of four computer players from one clock: the galaxy map
# at the game-phase menu of turn ZENO_SCREENSHOT_TURN, and player 1's launch
# in that turn, played from the game saved at the end of the turn before
# (launch.keys is written for that turn's map). Each run must end at the
# prompt named here, or the build stops.
string(REGEX REPLACE "/+$" "" ZENO_SCREENSHOTS_URL "${ZENO_HOMEPAGE}")
string(APPEND ZENO_SCREENSHOTS_URL /screenshots/)
set(ZENO_SCREENSHOTS_DIR ${ZENO_INSTALLED}/screenshots)
set(ZENO_SCREENSHOT_KEYS ${ZENO_PACKAGING}/screenshots)
set(ZENO_SCREENSHOT_CLOCK 20:15:07.00)
set(ZENO_SCREENSHOT_TURN 45)  # the first turns of conquest: every race still alive
math(EXPR ZENO_SCREENSHOT_TURN_BEFORE "${ZENO_SCREENSHOT_TURN} - 1")
set(ZENO_SCREENSHOT_GAME --clock ${ZENO_SCREENSHOT_CLOCK} --keys-file
                         ${ZENO_SCREENSHOT_KEYS}/four-computers.keys --computer 1,2,3,4)
set(ZENO_SCREENSHOTS ${ZENO_SCREENSHOTS_DIR}/galaxy-map.png ${ZENO_SCREENSHOTS_DIR}/launch.png)
set(ZENO_SCREENSHOT_PROMPT_CHECK ${CMAKE_CURRENT_LIST_DIR}/check_screenshot_prompt.cmake)

# Each run works in a folder of its own, with its trace: the launch restores
# the game saved in its folder (Zenos.sav).
file(MAKE_DIRECTORY ${ZENO_SCREENSHOTS_DIR}/galaxy-map ${ZENO_SCREENSHOTS_DIR}/launch)
add_custom_command(
  OUTPUT ${ZENO_SCREENSHOTS_DIR}/galaxy-map.png
  COMMAND zenosphere-headless ${ZENO_SCREENSHOT_GAME} --turn-limit ${ZENO_SCREENSHOT_TURN}
          --screenshot ${ZENO_SCREENSHOTS_DIR}/galaxy-map.png --trace trace.txt
  COMMAND ${CMAKE_COMMAND} -DTRACE=trace.txt "-DPROMPT=GAME PHASE:" -P
          ${ZENO_SCREENSHOT_PROMPT_CHECK}
  WORKING_DIRECTORY ${ZENO_SCREENSHOTS_DIR}/galaxy-map
  DEPENDS zenosphere-headless ${ZENO_SCREENSHOT_KEYS}/four-computers.keys
          ${ZENO_SCREENSHOT_PROMPT_CHECK}
  COMMENT "Drawing the galaxy map screenshot"
  VERBATIM)
add_custom_command(
  OUTPUT ${ZENO_SCREENSHOTS_DIR}/launch.png
  COMMAND zenosphere-headless ${ZENO_SCREENSHOT_GAME} --turn-limit ${ZENO_SCREENSHOT_TURN_BEFORE}
          --state-out Zenos.sav
  COMMAND zenosphere-headless --clock ${ZENO_SCREENSHOT_CLOCK} --keys-file
          ${ZENO_SCREENSHOT_KEYS}/launch.keys --computer 2,3,4
          --screenshot ${ZENO_SCREENSHOTS_DIR}/launch.png --trace trace.txt
  COMMAND ${CMAKE_COMMAND} -DTRACE=trace.txt "-DPROMPT=LAUNCH MOTHERSHIP TERRA II?" -P
          ${ZENO_SCREENSHOT_PROMPT_CHECK}
  WORKING_DIRECTORY ${ZENO_SCREENSHOTS_DIR}/launch
  DEPENDS zenosphere-headless ${ZENO_SCREENSHOT_KEYS}/four-computers.keys
          ${ZENO_SCREENSHOT_KEYS}/launch.keys ${ZENO_SCREENSHOT_PROMPT_CHECK}
  COMMENT "Drawing the launch screenshot"
  VERBATIM)
add_custom_target(zeno_screenshots ALL DEPENDS ${ZENO_SCREENSHOTS})
install(FILES ${ZENO_SCREENSHOTS} DESTINATION ${CMAKE_INSTALL_DATADIR}/zenosphere/screenshots)

# The prompt check refuses a run that ended elsewhere: the galaxy map's run
# is not at the launch question.
add_test(NAME screenshot_prompt_check
         COMMAND ${CMAKE_COMMAND} -DTRACE=${ZENO_SCREENSHOTS_DIR}/galaxy-map/trace.txt
                 "-DPROMPT=LAUNCH MOTHERSHIP" -P ${ZENO_SCREENSHOT_PROMPT_CHECK})
set_tests_properties(screenshot_prompt_check PROPERTIES
                     PASS_REGULAR_EXPRESSION "the run ended at \"GAME PHASE:[^\n]*\"\n +not at \"LAUNCH")
