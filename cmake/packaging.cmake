# A Debian package from the install rules: cpack -G DEB in the build folder. The desktop's
# menu and file-type caches are brought up to date by the triggers of the packages that own
# them, so the package needs no scripts of its own.
set(CPACK_PACKAGE_NAME korvel)
set(CPACK_PACKAGE_VENDOR "Vantor Inc.")
set(CPACK_PACKAGE_CONTACT "Vantor Inc.")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor of Tessar microprograms and data images")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvel edits the memory images of Tessar, a teaching model of a microprogrammed bit-slice processor: microprograms field by field with coloured comments, and data images as a hexadecimal dump. korvel-tool exports, decodes and converts programs from the command line.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Korvel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries found by shlibdeps do not include the plugin that shows the windows.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
include(CPack)
