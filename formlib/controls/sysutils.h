// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace formlib {

QString IntToStr(int value);

// An exception's text as the error box shows it: a full stop is added when the last
// character comes after '.' in character order.
QString ExceptionMessageText(const QString& text);

// The application title from the program file: no folder, no extension, first letter
// as stored and the rest lower case.
QString TitleFromProgramPath(const QString& path);

} // namespace formlib
