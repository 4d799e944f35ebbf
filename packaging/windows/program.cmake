# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program: the icon and version record, no DLL at all (Qt, the C++ runtime and the
# threads library linked in), and Qt's Russian texts built in, found through a qt.conf in the
# resources.
set(CHEMTEST_QT_TRANSLATIONS /usr/share/qt6/translations
    CACHE PATH "Folder of Qt's translations (Debian: qt6-translations-l10n) built into the Windows program")

function(chemtest_windows_program target)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/resources/chemtest.rc)
    target_link_options(${target} PRIVATE -static)
    qt_add_resources(${target} qt_configuration PREFIX /qt/etc
        BASE ${PROJECT_SOURCE_DIR}/packaging/windows FILES ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf)
    qt_add_resources(${target} qt_translations PREFIX /translations
        BASE ${CHEMTEST_QT_TRANSLATIONS} FILES ${CHEMTEST_QT_TRANSLATIONS}/qtbase_ru.qm)
endfunction()
