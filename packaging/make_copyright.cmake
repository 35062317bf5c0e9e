# Writes the package's copyright file in Debian's machine-readable format:
# the game's own paragraph under the MIT licence of LICENSE (Debian's name
# for it is Expat), with NOTICE (the acknowledgements of the font data built
# into the programs) as its comment.
#
#   cmake -DLICENSE=LICENSE -DNOTICE=NOTICE -DOUTPUT=copyright -DMAINTAINER="Name <address>" \
#     -P make_copyright.cmake

# A field's continuation lines: each line indented by one space, an empty
# line written as " .".
function(continuation text out)
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}\n")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}\n")
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  string(REPLACE "\n \n" "\n .\n" text "${text}")  # the second of two empty lines
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${NOTICE} notice)
continuation("${notice}" notice_lines)
# LICENSE: a title line, the copyright line, then the licence's own text.
file(STRINGS ${LICENSE} copyright_line REGEX "^Copyright ")
string(REGEX REPLACE "^Copyright (\\([cC]\\) )?" "" copyright "${copyright_line}")
file(READ ${LICENSE} licence)
string(FIND "${licence}" "${copyright_line}" at)
string(LENGTH "${copyright_line}" length)
math(EXPR at "${at} + ${length}")
string(SUBSTRING "${licence}" ${at} -1 licence)
string(REGEX REPLACE "^\n+" "" licence "${licence}")
continuation("${licence}" licence_lines)

file(WRITE ${OUTPUT}
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ZENOSPHERE
Upstream-Contact: ${MAINTAINER}

Files: *
Copyright: ${copyright}
License: Expat
Comment:
 SPDX-License-Identifier: MIT
 .
${notice_lines}
License: Expat
${licence_lines}")
