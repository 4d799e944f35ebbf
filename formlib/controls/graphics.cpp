// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/graphics.h"

#include "formlib/controls/classicpalette.h"
#ifdef Q_OS_WIN
#include "formlib/controls/standinfonts.h"

#include <QFontDatabase>
#endif

#include <QFont>
#include <array>

namespace formlib {

namespace {

// The classic faces, each with the system's face of the same widths: Windows has the classic
// ones, "MS Sans Serif" as its TrueType successor; elsewhere, and on a Windows without them
// (Wine), the Liberation faces stand in.
struct Mapping {
    const char* classic;
    const char* windows;
    const char* standIn;
};
constexpr std::array mappings{
    Mapping{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"},
    Mapping{"Times New Roman", "Times New Roman", "Liberation Serif"},
};

QString FamilyFor(const Mapping& m)
{
#ifdef Q_OS_WIN
    if (QFontDatabase::hasFamily(QString::fromLatin1(m.windows)))
        return QString::fromLatin1(m.windows);
    AddStandInFonts();
#endif
    return QString::fromLatin1(m.standIn);
}

} // namespace

QString MappedFontFamily(const QString& classicName)
{
    // Worked out once per classic face (Windows' font database is slow to ask), and nothing
    // is kept for any other name: what the layer remembers is bounded by its table, however
    // many names the definitions it loads bring.
    static std::array<QString, mappings.size()> families;
    for (std::size_t i = 0; i < mappings.size(); ++i) {
        if (classicName.compare(QLatin1String(mappings[i].classic), Qt::CaseInsensitive) != 0)
            continue;
        if (families[i].isNull())
            families[i] = FamilyFor(mappings[i]);
        return families[i];
    }
    return classicName;
}

std::optional<QColor> NamedColor(const QString& name)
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
