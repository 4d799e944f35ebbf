// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/classicpalette.h"

#include <array>

namespace formlib {

namespace {

// Holds one fixed table of named colours and builds the application's palette from it.
// ClassicSystemColor searches the table by name for outside callers, and ClassicPalette pairs Qt's
// palette roles with names and resolves them through the same search. A value changed in the table
// therefore changes both results together.
struct SystemColor {
    const char* name;
    QRgb rgb;
};

// The button face is the grey the title picture fades into.
constexpr std::array systemColors{
    SystemColor{"clScrollBar", qRgb(200, 200, 200)},
    SystemColor{"clMenu", qRgb(240, 240, 240)},
    SystemColor{"clWindow", qRgb(255, 255, 255)},
    SystemColor{"clMenuText", qRgb(0, 0, 0)},
    SystemColor{"clWindowText", qRgb(0, 0, 0)},
    SystemColor{"clHighlight", qRgb(0, 120, 215)},
    SystemColor{"clHighlightText", qRgb(255, 255, 255)},
    SystemColor{"clBtnFace", qRgb(240, 240, 240)},
    SystemColor{"clBtnShadow", qRgb(160, 160, 160)},
    SystemColor{"clGrayText", qRgb(109, 109, 109)},
    SystemColor{"clBtnText", qRgb(0, 0, 0)},
    SystemColor{"clBtnHighlight", qRgb(255, 255, 255)},
    SystemColor{"cl3DDkShadow", qRgb(105, 105, 105)},
    SystemColor{"cl3DLight", qRgb(227, 227, 227)},
    SystemColor{"clInfoText", qRgb(0, 0, 0)},
    SystemColor{"clInfoBk", qRgb(255, 255, 225)},
    SystemColor{"clHotLight", qRgb(0, 102, 204)},
};

QColor Classic(const char* name)
{
    // Dereferences the result unchecked, so the name must be in systemColors. A name that is new
    // to the roles below needs its entry there first.
    return *ClassicSystemColor(QLatin1String(name));
}

} // namespace

std::optional<QColor> ClassicSystemColor(const QString& name)
{
    for (const SystemColor& c : systemColors) {
        // Case does not matter: "CLBTNFACE" finds clBtnFace.
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return QColor(c.rgb);
    }
    // An empty result keeps an unknown name apart from black, which is a real value in the table.
    return std::nullopt;
}

QPalette ClassicPalette()
{
    struct Role {
        QPalette::ColorRole role;
        const char* color;
    };
    // Roles refer to names, not values, so several can share one entry, as Window, Button and
    // AlternateBase share clBtnFace.
    static constexpr std::array roles{
        Role{QPalette::Window, "clBtnFace"},
        Role{QPalette::WindowText, "clWindowText"},
        Role{QPalette::Base, "clWindow"},
        Role{QPalette::AlternateBase, "clBtnFace"},
        Role{QPalette::Text, "clWindowText"},
        Role{QPalette::Button, "clBtnFace"},
        Role{QPalette::ButtonText, "clBtnText"},
        Role{QPalette::BrightText, "clHighlightText"},
        Role{QPalette::Light, "clBtnHighlight"},
        Role{QPalette::Midlight, "cl3DLight"},
        Role{QPalette::Mid, "clBtnShadow"},
        Role{QPalette::Dark, "clBtnShadow"},
        Role{QPalette::Shadow, "cl3DDkShadow"},
        Role{QPalette::Highlight, "clHighlight"},
        Role{QPalette::HighlightedText, "clHighlightText"},
        Role{QPalette::ToolTipBase, "clInfoBk"},
        Role{QPalette::ToolTipText, "clInfoText"},
        Role{QPalette::PlaceholderText, "clGrayText"},
        Role{QPalette::Link, "clHotLight"},
        Role{QPalette::LinkVisited, "clHotLight"},
    };
    // Every role of every group set, so nothing of the platform's palette shows through.
    QPalette palette;
    // setColor without a group writes the active, inactive and disabled groups alike.
    for (const Role& r : roles)
        palette.setColor(r.role, Classic(r.color));
    // Has to follow the loop above, which would otherwise overwrite the disabled group. Disabled
    // text thus goes from black to the grey 109, 109, 109.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Classic("clGrayText"));
    return palette;
}

} // namespace formlib
