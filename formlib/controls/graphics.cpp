// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/graphics.h"

#include "formlib/controls/classicpalette.h"
#ifdef Q_OS_WIN
#include "formlib/controls/standinfonts.h"

#include <QFontDatabase>
#endif

#include <QFont>
#include <QHash>
#include <array>

namespace formlib {

namespace {

// The value lookUp gives for name, worked out once: a definition names a face or two and a
// handful of colours, each of them on most of its objects.
template <class Value, class LookUp>
Value Remembered(QHash<QString, Value>& known, const QString& name, LookUp lookUp)
{
    auto it = known.constFind(name);
    if (it == known.cend())
        it = known.insert(name, lookUp(name));
    return *it;
}

QString LookUpFontFamily(const QString& classicName)
{
    // Windows has the classic faces, "MS Sans Serif" as its TrueType successor; elsewhere, and
    // on a Windows without them (Wine), the Liberation faces of the same widths stand in.
    struct Mapping {
        const char* classic;
        const char* windows;
        const char* standIn;
    };
    static constexpr std::array mappings{
        Mapping{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"},
        Mapping{"Times New Roman", "Times New Roman", "Liberation Serif"},
    };
    for (const Mapping& m : mappings) {
        if (classicName.compare(QLatin1String(m.classic), Qt::CaseInsensitive) != 0)
            continue;
#ifdef Q_OS_WIN
        if (QFontDatabase::hasFamily(QString::fromLatin1(m.windows)))
            return QString::fromLatin1(m.windows);
        AddStandInFonts();
#endif
        return QString::fromLatin1(m.standIn);
    }
    return classicName;
}

} // namespace

QString MappedFontFamily(const QString& classicName)
{
    static QHash<QString, QString> known;
    return Remembered(known, classicName, LookUpFontFamily);
}

namespace {

std::optional<QColor> LookUpColor(const QString& name)
{
    struct Fixed {
        const char* name;
        QRgb rgb;
    };
    static constexpr std::array fixed{
        Fixed{"clBlack", qRgb(0, 0, 0)},        Fixed{"clWhite", qRgb(255, 255, 255)},
        Fixed{"clRed", qRgb(255, 0, 0)},        Fixed{"clPurple", qRgb(128, 0, 128)},
        Fixed{"clBlue", qRgb(0, 0, 255)},       Fixed{"clNavy", qRgb(0, 0, 128)},
        Fixed{"clGreen", qRgb(0, 128, 0)},      Fixed{"clMaroon", qRgb(128, 0, 0)},
        Fixed{"clYellow", qRgb(255, 255, 0)},   Fixed{"clGray", qRgb(128, 128, 128)},
        Fixed{"clSilver", qRgb(192, 192, 192)}, Fixed{"clLime", qRgb(0, 255, 0)},
    };
    for (const Fixed& f : fixed) {
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return QColor(f.rgb);
    }
    return ClassicSystemColor(name);
}

} // namespace

std::optional<QColor> NamedColor(const QString& name)
{
    static QHash<QString, std::optional<QColor>> known;
    return Remembered(known, name, LookUpColor);
}

void SetFontStyles(QFont& font, TFontStyles styles)
{
    font.setBold(styles.testFlag(FontStyle::fsBold));
    font.setItalic(styles.testFlag(FontStyle::fsItalic));
    font.setUnderline(styles.testFlag(FontStyle::fsUnderline));
    font.setStrikeOut(styles.testFlag(FontStyle::fsStrikeOut));
}

QColor ColorFromInteger(qint64 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace formlib
