// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <optional>

namespace formlib {

// clBtnFace, clWindowText, ... as fixed values, the same whatever the desktop's theme, so
// that the definitions' fixed text colours always stand on the background they were made for.
std::optional<QColor> ClassicSystemColor(const QString& name);

// The application's palette, made of the classic system colours.
QPalette ClassicPalette();

} // namespace formlib
