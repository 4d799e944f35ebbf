# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: the icon, the manifest and the version record, no DLL at all (Qt, the C++
# runtime and the threads library linked in), and Qt's Russian texts built in, found through a
# qt.conf in the resources.
set(CHEMTEST_QT_TRANSLATIONS /usr/share/qt6/translations
    CACHE PATH "Folder of Qt's translations (Debian: qt6-translations-l10n) built into the Windows program")

function(chemtest_windows_program target)
    # The version record states the project's version, so it is written from it.
    string(REPLACE "." "," CHEMTEST_VERSION_COMMAS ${PROJECT_VERSION})
    set(CHEMTEST_ICON ${PROJECT_SOURCE_DIR}/resources/icon/mainicon.ico)
    set(CHEMTEST_MANIFEST ${PROJECT_BINARY_DIR}/chemtest.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/resources/chemtest.manifest.in ${CHEMTEST_MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/resources/chemtest.rc.in ${PROJECT_BINARY_DIR}/chemtest.rc
        @ONLY)
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/chemtest.rc)
    # The resource compiler's inputs, which CMake does not find by itself.
    set_source_files_properties(${PROJECT_BINARY_DIR}/chemtest.rc PROPERTIES
        OBJECT_DEPENDS "${CHEMTEST_ICON};${CHEMTEST_MANIFEST}")
    target_link_options(${target} PRIVATE -static)
    qt_add_resources(${target} qt_configuration PREFIX /qt/etc
        BASE ${PROJECT_SOURCE_DIR}/packaging/windows FILES ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf)
    qt_add_resources(${target} qt_translations PREFIX /translations
        BASE ${CHEMTEST_QT_TRANSLATIONS} FILES ${CHEMTEST_QT_TRANSLATIONS}/qtbase_ru.qm)
endfunction()
