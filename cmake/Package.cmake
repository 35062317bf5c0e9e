# The Debian package, made by CPack from the install rules (`make deb`):
# stripped programs, dependencies computed by dpkg-shlibdeps, and the
# copyright file, changelog and description Debian asks for.
set(ZENO_MAINTAINER "ZENOSPHERE maintainers <maintainers@users.noreply.c-seed-d016edf8.example>"
    CACHE STRING "The package's maintainer, as \"Name <address>\"")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE ZENO_DEB_ARCH
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# The copyright file in Debian's machine-readable format, built from LICENSE
# and NOTICE;
# the changelog, compressed.
set(ZENO_DEB_DOCS ${ZENO_GENERATED}/deb)
configure_file(${ZENO_PACKAGING}/changelog.in ${ZENO_DEB_DOCS}/changelog @ONLY)
add_custom_command(
  OUTPUT ${ZENO_DEB_DOCS}/copyright ${ZENO_DEB_DOCS}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DLICENSE=${CMAKE_SOURCE_DIR}/LICENSE -DNOTICE=${CMAKE_SOURCE_DIR}/NOTICE
          -DOUTPUT=${ZENO_DEB_DOCS}/copyright "-DMAINTAINER=${ZENO_MAINTAINER}"
          -P ${ZENO_PACKAGING}/make_copyright.cmake
  COMMAND gzip -9nkf ${ZENO_DEB_DOCS}/changelog
  DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/NOTICE
          ${ZENO_PACKAGING}/make_copyright.cmake
          ${ZENO_DEB_DOCS}/changelog
  COMMENT "Writing the package's copyright file and changelog"
  VERBATIM)
add_custom_target(zeno_deb_docs ALL DEPENDS ${ZENO_DEB_DOCS}/copyright ${ZENO_DEB_DOCS}/changelog.gz)
install(FILES ${ZENO_DEB_DOCS}/copyright ${ZENO_DEB_DOCS}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zenosphere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZENO_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based space strategy game for two to four players")
set(CPACK_PACKAGE_DESCRIPTION
    "ZENOSPHERE is a turn-based space strategy game for two to four players
who share one screen and one keyboard. Each race starts from a strong home
sector in a galaxy of 75 sectors, builds up its sectors, and sends
motherships loaded with battle fleets and weapons platforms to reinforce its
own sectors or to conquer others. The last race alive wins.

The package also holds zenosphere-headless, which runs the whole game with
no window on a virtual clock, driven by a script of keys.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZENO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZENO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ZENO_DEB_ARCH})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(ZENO_DEB_FILE ${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_${ZENO_DEB_ARCH}.deb)
set(CPACK_DEBIAN_FILE_NAME ${ZENO_DEB_FILE})
include(CPack)

# The package checked as a player's machine would see it: unpacked, run,
# validated, linted and checked for hardening.
add_test(NAME package_check
         COMMAND ${CMAKE_SOURCE_DIR}/tests/package/check_package.sh
                 ${CMAKE_BINARY_DIR}/${ZENO_DEB_FILE} ${ZENO_APP_ID})
