# Puts the browser page together as one file: the page's shell, with the
# program in place of its {{{ SCRIPT }}}: the WebAssembly gzip-compressed and
# written as base64 text (in a script element that is not run, which the
# loader reads), the loader, and the program's script.
#
#   cmake -DSHELL_FILE=... -DLOADER=... -DPROGRAM=x.js -DWASM=x.wasm -DOUT=page.html
#         -P WebPage.cmake
execute_process(COMMAND gzip -9 -n -c ${WASM} COMMAND base64 -w 0
                OUTPUT_VARIABLE packed RESULTS_VARIABLE status)
if(NOT status STREQUAL "0;0")
  message(FATAL_ERROR "gzip or base64 failed on ${WASM}: ${status}")
endif()
file(READ ${SHELL_FILE} page)
file(READ ${LOADER} loader)
file(READ ${PROGRAM} program)
string(FIND "${page}" "{{{ SCRIPT }}}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${SHELL_FILE} has no {{{ SCRIPT }}}")
endif()
string(REPLACE "{{{ SCRIPT }}}"
  "<script type=\"application/gzip;base64\" id=\"program-wasm\">${packed}</script>
<script>
${loader}</script>
<script>
${program}</script>" page "${page}")
file(WRITE ${OUT} "${page}")
