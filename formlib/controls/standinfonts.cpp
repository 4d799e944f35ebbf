// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/standinfonts.h"

#include <QDir>
#include <QFontDatabase>

namespace formlib {

// Registers the files of a resource folder with Qt's font database; the flag is set before
// loading, so failures are not retried.
void AddStandInFonts()
{
    static bool added = false;
    if (added)
        return;
    added = true;
    const QDir fonts(QStringLiteral(":/formlib/fonts"));
    for (const QString& file : fonts.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

} // namespace formlib
