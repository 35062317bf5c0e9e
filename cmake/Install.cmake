# What `make install` (cmake --install) puts where: the game and its runner,
# the desktop entry with the launcher it runs, the icons, the manual page, the
# AppStream data and the documents. The programs need nothing else at run
# time: the fonts are compiled in.
include(GNUInstallDirs)

# The component id of the desktop entry and the AppStream data, in lower case
# as AppStream asks.
set(ZENO_APP_ID org.zenosphere.zenosphere)
# The project's web address: the AppStream data's homepage, the folder of its
# screenshots (see Screenshots.cmake) and the package's Homepage field.
set(ZENO_HOMEPAGE "https://zenosphere.org/" CACHE STRING "The project's web address")
if(ZENO_PACKAGE)
  set(ZENO_INSTALL_GAMEDIR games)  # Debian keeps games apart
else()
  set(ZENO_INSTALL_GAMEDIR ${CMAKE_INSTALL_BINDIR})
endif()
set(ZENO_INSTALL_LAUNCHERDIR ${CMAKE_INSTALL_LIBEXECDIR}/zenosphere)
set(ZENO_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(ZENO_INSTALLED ${ZENO_GENERATED}/install)

# The desktop's launcher finds the game beside itself, wherever the tree is
# unpacked; the desktop entry names the launcher by its full path.
file(RELATIVE_PATH ZENO_LAUNCHER_TO_GAME ${CMAKE_INSTALL_PREFIX}/${ZENO_INSTALL_LAUNCHERDIR}
     ${CMAKE_INSTALL_PREFIX}/${ZENO_INSTALL_GAMEDIR}/zenosphere)
set(ZENO_LAUNCHER ${CMAKE_INSTALL_PREFIX}/${ZENO_INSTALL_LAUNCHERDIR}/zenosphere-desktop)
configure_file(${ZENO_PACKAGING}/zenosphere-desktop.in ${ZENO_INSTALLED}/zenosphere-desktop @ONLY)
configure_file(${ZENO_PACKAGING}/zenosphere.desktop.in ${ZENO_INSTALLED}/${ZENO_APP_ID}.desktop
               @ONLY)
include(${CMAKE_CURRENT_LIST_DIR}/Screenshots.cmake)
configure_file(${ZENO_PACKAGING}/metainfo.xml.in ${ZENO_INSTALLED}/${ZENO_APP_ID}.metainfo.xml
               @ONLY)

# The manual page, compressed as Debian keeps them; the runner's name points to it.
configure_file(${ZENO_PACKAGING}/zenosphere.6.in ${ZENO_INSTALLED}/zenosphere.6 @ONLY)
file(MAKE_DIRECTORY ${ZENO_INSTALLED}/man)
set(ZENO_MAN_PAGE ${ZENO_INSTALLED}/man/zenosphere.6.gz)
add_custom_command(
  OUTPUT ${ZENO_MAN_PAGE}
  COMMAND ${CMAKE_COMMAND} -E copy ${ZENO_INSTALLED}/zenosphere.6 ${ZENO_INSTALLED}/man/zenosphere.6
  COMMAND gzip -9nf ${ZENO_INSTALLED}/man/zenosphere.6
  DEPENDS ${ZENO_INSTALLED}/zenosphere.6
  COMMENT "Compressing the manual page"
  VERBATIM)
file(CREATE_LINK zenosphere.6.gz ${ZENO_INSTALLED}/man/zenosphere-headless.6.gz SYMBOLIC)

# The icons: a corner of a new game's galaxy map, with the first race's home,
# drawn by the runner and cut out as a 256x256 PNG and an SVG; for panels and
# menus the map drawn anew in a few large shapes at 16, 32 and 48 px.
add_executable(zeno_make_icons tools/make_icons.cpp tools/small_icon.cpp)
target_link_libraries(zeno_make_icons PRIVATE zeno_headless)
set(ZENO_ICONS ${ZENO_INSTALLED}/zenosphere.png ${ZENO_INSTALLED}/zenosphere.svg)
set(ZENO_ICON_SQUARE 22 22 128)  # left, top, size
add_custom_command(
  OUTPUT ${ZENO_ICONS}
  COMMAND zenosphere-headless --keys xNN2 --screenshot ${ZENO_INSTALLED}/galaxy.png
  COMMAND zeno_make_icons ${ZENO_INSTALLED}/galaxy.png ${ZENO_ICON_SQUARE} ${ZENO_ICONS}
  WORKING_DIRECTORY ${ZENO_INSTALLED}
  DEPENDS zenosphere-headless zeno_make_icons
  COMMENT "Drawing the desktop icons from the galaxy map"
  VERBATIM)
set(ZENO_SMALL_ICON_SIZES 16 32 48)
foreach(size IN LISTS ZENO_SMALL_ICON_SIZES)
  set(icon ${ZENO_INSTALLED}/zenosphere-${size}.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND zeno_make_icons --drawn ${size} ${icon}
    DEPENDS zeno_make_icons
    COMMENT "Drawing the ${size} px desktop icon"
    VERBATIM)
  list(APPEND ZENO_ICONS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME zenosphere.png)
endforeach()
add_custom_target(zeno_install_files ALL DEPENDS ${ZENO_MAN_PAGE} ${ZENO_ICONS})

install(TARGETS zenosphere zenosphere-headless RUNTIME DESTINATION ${ZENO_INSTALL_GAMEDIR})
install(PROGRAMS ${ZENO_INSTALLED}/zenosphere-desktop DESTINATION ${ZENO_INSTALL_LAUNCHERDIR})
install(FILES ${ZENO_INSTALLED}/${ZENO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZENO_INSTALLED}/zenosphere.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${ZENO_INSTALLED}/zenosphere.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${ZENO_MAN_PAGE} ${ZENO_INSTALLED}/man/zenosphere-headless.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${ZENO_INSTALLED}/${ZENO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES README.md NOTICE DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The pictures the README shows, where its links look for them.
install(FILES docs/launch-in-progress.png docs/browser-page.png DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
