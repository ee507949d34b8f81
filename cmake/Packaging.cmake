# What `cmake --install` copies, and the Debian package that `cpack` makes of it.

# The programs find the module and the string tables beside themselves, so all stay together and bin/ has only links.
set(home lib/voltara)
install(TARGETS voltara voltara-launcher voltara-module DESTINATION ${home})
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Languages DESTINATION ${home})

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
foreach(program voltara voltara-launcher)
    file(CREATE_LINK ../${home}/${program} ${PROJECT_BINARY_DIR}/links/${program} SYMBOLIC)
    install(FILES ${PROJECT_BINARY_DIR}/links/${program} DESTINATION bin)
endforeach()

install(FILES assets/voltara.desktop DESTINATION share/applications)
install(FILES assets/voltara.svg DESTINATION share/icons/hicolor/scalable/apps)

# The embedded fonts' licences come from the same packages as the fonts.
install(FILES /usr/share/doc/fonts-dseg/copyright DESTINATION share/doc/voltara/licences RENAME DSEG.txt)
install(FILES /usr/share/doc/fonts-liberation2/copyright DESTINATION share/doc/voltara/licences RENAME Liberation.txt)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME voltara)
set(CPACK_PACKAGE_CONTACT "Brenmoor <support@brenmoor.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${VOLTARA_WEBSITE})
set(CPACK_PACKAGE_DESCRIPTION "Drag batteries, lamps, switches and meters onto a board, wire them and switch on.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plug-ins are loaded at run time, so no library names them. A web page is opened with xdg-open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
