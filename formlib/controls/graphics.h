// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <optional>

class QFont;

namespace formlib {

// The styles of a stored Font.Style, a set of their names.
class FontStyle {
    Q_GADGET
public:
    enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
    Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
    Q_FLAG(TFontStyles)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyle::TFontStyles)

using TFontStyle = FontStyle::TFontStyle;
using TFontStyles = FontStyle::TFontStyles;

// Sets exactly styles on font, each one on or off.
void SetFontStyles(QFont& font, TFontStyles styles);

// The classic font names mapped to the metric-compatible fonts the system has.
QString MappedFontFamily(const QString& classicName);

// clRed, clBtnFace, ... (the system colours from the classic palette); nullopt when unknown.
std::optional<QColor> NamedColor(const QString& name);

// A stored integer colour, 0x00BBGGRR.
QColor ColorFromInteger(qint64 value);

} // namespace formlib
