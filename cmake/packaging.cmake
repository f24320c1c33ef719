# A Debian package from the install rules: cpack -G DEB in the build folder. The desktop's
# menu and file-type caches are brought up to date by the triggers of the packages that own
# them, so the package needs no scripts of its own. The copyright and changelog it must carry
# are installed from data/debian/.
set(CPACK_PACKAGE_NAME korvel)
set(CPACK_PACKAGE_VENDOR "Vantor Inc.")
set(CPACK_PACKAGE_CONTACT "Vantor Inc. <dev@korvel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor of Tessar microprograms and data images")
# Debian shows the description as it is: lines of at most 80 characters, paragraphs apart.
set(CPACK_PACKAGE_DESCRIPTION "Korvel edits the memory images of Tessar, a teaching model of a
microprogrammed bit-slice processor. A microprogram is a list of ten-byte
command words, each with a comment in a colour of its own; the editor sets a
command's fields with controls grouped by the units of the processor, checks
the program as it is edited, and decodes every command in a full view. Data
images are edited as a hexadecimal dump.

korvel-tool exports, decodes, converts, checks, compares, disassembles and
assembles programs from the command line, for scripts and grading.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Korvel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries found by shlibdeps do not include the plugin that shows the windows.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
include(CPack)
