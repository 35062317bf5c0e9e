# Writes the package's copyright file in Debian's machine-readable format:
# the game's own paragraph, with NOTICE (the acknowledgements of the font data
# built into the programs) as its comment.
#
#   cmake -DNOTICE=NOTICE -DOUTPUT=copyright -DMAINTAINER="Name <address>" -P make_copyright.cmake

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
continuation("No licence for the game's own code has been chosen yet. Until one is,
its maintainers reserve all rights to it. The font data built into the
programs keeps the terms given in the comment above." licence_lines)

file(WRITE ${OUTPUT}
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ZENOSPHERE
Upstream-Contact: ${MAINTAINER}

Files: *
Copyright: 2026 the ZENOSPHERE maintainers
License: ZENOSPHERE
Comment:
${notice_lines}
License: ZENOSPHERE
${licence_lines}")
