// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace formlib {

// The classic font names mapped to the metric-compatible fonts the system has.
QString MappedFontFamily(const QString& classicName);

// clRed, clBtnFace, ... (the system colours from the classic palette); nullopt when unknown.
std::optional<QColor> NamedColor(const QString& name);

// A stored integer colour, 0x00BBGGRR.
QColor ColorFromInteger(qint64 value);

} // namespace formlib
