# `cmake --install` lays out one program folder, the same as build/bin: the
# three programs with the files they keep beside themselves, so they run from
# there without the build folder and without OSTRIVO_HOME. Menu entries and
# icons go where desktops look for them.
#
#   PREFIX/lib/ostrivo/                 Ostrivo Rapor KZVConfig ostrivo-xls-reader
#                      rp1.rtm kzvconfig.ini
#                      sql/ data/ fonts/ "örnek dosya.xls"
#   PREFIX/share/applications/          ostrivo*.desktop
#   PREFIX/share/icons/hicolor/scalable/apps/ostrivo*.svg
#   PREFIX/share/metainfo/tr.ostrivo.Ostrivo.metainfo.xml
#
# The programs write ayarlar.ini, ReportLog.txt and (SQLite) the database into
# the program folder: its users need write access there.

set(OSTRIVO_INSTALL_DIR "lib/ostrivo" CACHE STRING
    "Program folder, relative to the installation prefix")

install(TARGETS Ostrivo Rapor KZVConfig ostrivo-xls-reader RUNTIME DESTINATION ${OSTRIVO_INSTALL_DIR})
install(FILES report/rp1.rtm config/kzvconfig.ini DESTINATION ${OSTRIVO_INSTALL_DIR})
install(DIRECTORY sql/ DESTINATION ${OSTRIVO_INSTALL_DIR}/sql)
# Demo data and the demo letterhead logo: whatever data/ holds. The stock
# import offers its sample workbook from beside the programs.
install(DIRECTORY data/ DESTINATION ${OSTRIVO_INSTALL_DIR}/data)
set(OSTRIVO_SAMPLE_WORKBOOK "data/örnek dosya.xls")
if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${OSTRIVO_SAMPLE_WORKBOOK}")
  install(FILES "${OSTRIVO_SAMPLE_WORKBOOK}" DESTINATION ${OSTRIVO_INSTALL_DIR})
endif()

# The print layouts ask for Arial; Liberation Sans has its metrics. The
# programs load the fonts of fonts/ at start, so a workstation without them
# prints the same.
set(OSTRIVO_FONT_DIR "/usr/share/fonts/truetype/liberation2" CACHE PATH
    "Folder of the Liberation Sans font files shipped beside the programs")
set(OSTRIVO_FONTS)
foreach(style Regular Bold Italic BoldItalic)
  if(EXISTS "${OSTRIVO_FONT_DIR}/LiberationSans-${style}.ttf")
    list(APPEND OSTRIVO_FONTS "${OSTRIVO_FONT_DIR}/LiberationSans-${style}.ttf")
  endif()
endforeach()
if(OSTRIVO_FONTS)
  install(FILES ${OSTRIVO_FONTS} DESTINATION ${OSTRIVO_INSTALL_DIR}/fonts)
  if(EXISTS "/usr/share/doc/fonts-liberation2/copyright")
    install(FILES "/usr/share/doc/fonts-liberation2/copyright"
            DESTINATION ${OSTRIVO_INSTALL_DIR}/fonts RENAME LICENSE.txt)
  endif()
else()
  message(WARNING "Liberation Sans not found in ${OSTRIVO_FONT_DIR}: "
                  "the installed programs will print with the system's fonts")
endif()

# Desktop entries name the programs by their installed path, which is known
# only at install time (`cmake --install --prefix` may change it), so they are
# written straight to their place: installs into several prefixes at once share
# no file.
set(OSTRIVO_DESKTOP_ENTRIES ostrivo ostrivo-rapor ostrivo-kzvconfig)
install(CODE "
  set(OSTRIVO_PROGRAM_DIR \"\${CMAKE_INSTALL_PREFIX}/${OSTRIVO_INSTALL_DIR}\")
  foreach(entry ${OSTRIVO_DESKTOP_ENTRIES})
    set(target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/\${entry}.desktop\")
    message(STATUS \"Installing: \${target}\")
    configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/desktop/\${entry}.desktop.in\" \"\${target}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${target}\")
  endforeach()
")
foreach(entry ${OSTRIVO_DESKTOP_ENTRIES})
  install(FILES desktop/${entry}.svg DESTINATION share/icons/hicolor/scalable/apps)
endforeach()

# AppStream metadata: software centres describe the main program from it.
configure_file(desktop/ostrivo.metainfo.xml ${CMAKE_BINARY_DIR}/tr.ostrivo.Ostrivo.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/tr.ostrivo.Ostrivo.metainfo.xml DESTINATION share/metainfo)
