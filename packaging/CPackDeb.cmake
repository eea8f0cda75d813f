# The Debian package: formdeck_VERSION_ARCH.deb with the programs in /usr/bin, the
# installation data in /usr/share/formdeck, the manual pages, the copyright file and the
# dependencies dpkg-shlibdeps finds for the linked libraries (plus the fonts the PDF printer
# draws with).
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog
               @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
                   COMMAND ${GZIP} -9nkf ${CMAKE_BINARY_DIR}/packaging/changelog
                   DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME formdeck)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "The formdeck developers <formdeck@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "prints the court forms of a U.S. bankruptcy case")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "formdeck prints the petition package, the creditor matrix, the schedules,
the statements of financial affairs, the income schedules and the chapter 13
plan summary from the fixed-length case files of its data-entry sibling, with
the 80x25 print menu of the DOS program it re-creates, or in batch with
formdeck print. It prints to a file, a spooler command or PDF files.

formdeck-init makes an installation directory with a sample case, casefile
writes case files from JSON and lpt2pdf renders printer streams as PDF.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
