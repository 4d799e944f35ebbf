// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/sysutils.h"

namespace formlib {

QString IntToStr(int value)
{
    return QString::number(value);
}

QString ExceptionMessageText(const QString& text)
{
    if (!text.isEmpty() && text.back() > QChar(u'.'))
        return text + u'.';
    return text;
}

QString TitleFromProgramPath(const QString& path)
{
    QString name = path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
    if (const qsizetype dot = name.lastIndexOf(u'.'); dot > 0)
        name.truncate(dot);
    // The first letter stays as stored; only the rest is lowered.
    return name.left(1) + name.mid(1).toLower();
}

} // namespace formlib
