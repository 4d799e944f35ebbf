# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack from the normal build: `cpack --preset package` (see
# CMakePresets.json) writes chemtest_<version>_<arch>.deb.
if(NOT UNIX OR APPLE)
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chemtest)
# All four parts: CPack would drop the last.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Chemistry test developers")
set(CPACK_PACKAGE_CONTACT "Chemistry test developers <chemtest@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://chemtest.github.io/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "school chemistry test on the periodic table")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop quiz for school chemistry lessons on the periodic system of the
chemical elements and the structure of atoms. The pupil answers twenty
multiple-choice questions, one on each tabbed page, with the mouse or the
keyboard alone, and sees the score out of 20 with a grade.

The program's texts are in Russian. It reads no files, keeps no results and
needs no network.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows name their fonts; these stand in for them, which no library link shows.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
