# The Debian package: `cpack -G DEB` in a build folder (scripts/package.sh makes a Release one).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tappalundo)
set(CPACK_PACKAGE_VENDOR "TAPPALUNDO developers")
set(CPACK_PACKAGE_CONTACT "TAPPALUNDO developers <tappalundo@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders made by the install get 755, not 775 under a umask of 002. A stricter umask still
# takes bits away, so the scripts that pack set umask 022.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "TAPPALUNDO developers <tappalundo@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tappalundo.example.org/")
# The libraries the program links come from dpkg-shlibdeps, libpq5 (the class server's client)
# among them, with the version it was built against. The window is laid out for DejaVu
# Sans; the sound library is opened only at the first beep and Qt's Russian dialogs are a
# nicety, so those two are only recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# at-spi2-core carries the accessibility bus a screen reader listens on; libspeechd2 is opened
# only with a screen reader on, to say a wrong key's message whole.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libpulse0, qt6-translations-l10n, at-spi2-core, libspeechd2")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "touch-typing trainer for the Russian and US keyboard layouts
TAPPALUNDO shows a passage of text above a pictured PC keyboard and checks
every keystroke. The key of the next character lights up for the Russian or
the US layout, whichever is active; mistakes beep and fill a row of dots; a
pacer holds the typist to a chosen speed; each run ends with the speed in
characters per minute and the share of errors.

A built-in course of 54 Russian lessons moves each profile on when it beats
both its chosen speed and error share. Any text file can be typed too.")
include(CPack)
