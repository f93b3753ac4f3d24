# The Debian package (make deb): both programs, the desktop entry with its
# teacher-mode action, the file type of course-path files, the icon in every
# size the desktops ask for, the AppStream description and the manual pages.
include(GNUInstallDirs)
set(KL_ID de.kurslotse.Kurslotse)
set(KL_PAKET ${CMAKE_CURRENT_SOURCE_DIR}/paket)
set(KL_PAKET_BAU ${CMAKE_CURRENT_BINARY_DIR}/paket)
file(MAKE_DIRECTORY ${KL_PAKET_BAU})

find_program(KL_RSVG rsvg-convert REQUIRED)
find_program(KL_GZIP gzip REQUIRED)

# Icons rendered from the one SVG, manual pages and changelog compressed as
# Debian wants them (gzip -9n: no name or time stamp inside).
set(KL_SYMBOLGROESSEN 16 24 32 48 64 128 256)
set(KL_PAKET_DATEIEN)
foreach(g ${KL_SYMBOLGROESSEN})
  set(png ${KL_PAKET_BAU}/symbol-${g}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${KL_RSVG} -w ${g} -h ${g} -o ${png} ${KL_PAKET}/kurslotse.svg
    DEPENDS ${KL_PAKET}/kurslotse.svg VERBATIM)
  list(APPEND KL_PAKET_DATEIEN ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${g}x${g}/apps RENAME ${KL_ID}.png)
endforeach()
foreach(q kurslotse.1 kurslotse-stufe.1 changelog.Debian)
  set(gz ${KL_PAKET_BAU}/${q}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${KL_GZIP} -9nc ${KL_PAKET}/${q} > ${gz}
    DEPENDS ${KL_PAKET}/${q})
  list(APPEND KL_PAKET_DATEIEN ${gz})
endforeach()
add_custom_target(kl_paketdateien ALL DEPENDS ${KL_PAKET_DATEIEN})

install(TARGETS kurslotse kurslotse-stufe RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${KL_PAKET}/${KL_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${KL_PAKET}/${KL_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${KL_PAKET}/kurslotse-planung.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages
        RENAME ${KL_ID}.xml)
install(FILES ${KL_PAKET}/kurslotse.svg DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps
        RENAME ${KL_ID}.svg)
install(FILES ${KL_PAKET_BAU}/kurslotse.1.gz ${KL_PAKET_BAU}/kurslotse-stufe.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${KL_PAKET}/copyright ${KL_PAKET_BAU}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/kurslotse)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kurslotse)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Kurslotse-Entwickler <kurslotse@example.org>")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the programs link come from dpkg-shlibdeps; what Qt loads at run
# time (the platform plugins) and the fonts the sheet is drawn with are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-wine")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# CPack indents the lines itself and turns the empty line into the paragraph mark.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Laufbahnplaner für die gymnasiale Oberstufe
Kurslotse plant die Schullaufbahn in der gymnasialen Oberstufe (NRW,
Abiturjahrgang 2028, G9): Fächerwahl im Raster, Kurszahlen und Wochenstunden,
Prüfung der ganzen Laufbahn, Abiturnotenberechnung und der Wahlzettel mit
Barcode. Planungen werden in .abi-Dateien gespeichert.

Für Lehrerinnen und Lehrer: Lehrermodus mit Barcodescanner und die
Stufenauswertung kurslotse-stufe.")
include(CPack)
