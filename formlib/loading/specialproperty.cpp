// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/loading/specialproperty.h"

#include "formlib/controls/graphics.h"
#include "formlib/controls/tbutton.h"
#include "formlib/controls/tlabel.h"
#include "formlib/definition/definitionvalue.h"
#include "formlib/loading/propertycontext.h"

#include <QWidget>

namespace formlib {

namespace {

// Taller than any screen shows whole; it also keeps the glyph cache's bitmaps small.
constexpr int MaxFontHeight = 1000;

using V = const DefinitionValue&;
using C = PropertyContext&;

void IgnoreIdentifier(QWidget*, V v, C c)
{
    c.Identifier(v);
}

constexpr SpecialProperty appearance[] = {
    {"Font.Charset", IgnoreIdentifier}, // texts are Unicode
    {"Font.Color", [](QWidget*, V v, C c) { c.Current().fontColor = c.Color(v); }},
    {"Font.Height",
     [](QWidget*, V v, C c) {
         const int height = c.Integer(v, {-MaxFontHeight, MaxFontHeight});
         // Negative: the character height in pixels at 96 dpi, i.e. Qt's logical pixels; 0
         // leaves the inherited size.
         if (height < 0)
             c.Current().font.setPixelSize(-height);
         else if (height > 0)
             c.Current().font.setPixelSize(height);
         c.Current().fontGiven = true;
     }},
    {"Font.Name",
     [](QWidget*, V v, C c) {
         c.Current().font.setFamily(MappedFontFamily(c.String(v)));
         c.Current().fontGiven = true;
     }},
    {"Font.Style",
     [](QWidget*, V v, C c) {
         const int style = c.Flags(v, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
         QFont& f = c.Current().font;
         f.setBold(style & 1);
         f.setItalic(style & 2);
         f.setUnderline(style & 4);
         f.setStrikeOut(style & 8);
         c.Current().fontGiven = true;
     }},
    {"ParentFont", [](QWidget*, V v, C c) { c.Current().parentFont = c.Boolean(v); }},
    {"Color", [](QWidget*, V v, C c) { c.Current().color = c.Color(v); }},
    {"ParentColor", [](QWidget*, V v, C c) { c.Current().parentColor = c.Boolean(v); }},
};

} // namespace

const SpecialProperty* FindSpecial(std::span<const SpecialProperty> rows, const QString& name)
{
    for (const SpecialProperty& row : rows) {
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

std::span<const SpecialProperty> AppearanceProperties()
{
    return appearance;
}

void ApplyAppearance(QWidget* target, PropertyContext& context)
{
    const PropertyContext::Appearance& a = context.Current();
    if (a.fontGiven && !a.parentFont)
        target->setFont(a.font);
    QPalette palette;
    bool paletteGiven = false;
    if (a.fontColor && !a.parentFont) {
        palette.setColor(QPalette::WindowText, *a.fontColor);
        palette.setColor(QPalette::ButtonText, *a.fontColor);
        paletteGiven = true;
    }
    if (a.color && !a.parentColor) {
        const bool button = qobject_cast<TButton*>(target) != nullptr;
        palette.setColor(button ? QPalette::Button : QPalette::Window, *a.color);
        paletteGiven = true;
        const auto* label = qobject_cast<TLabel*>(target);
        if (!button && !(label && label->Transparent()))
            target->setAutoFillBackground(true);
    }
    if (paletteGiven)
        target->setPalette(palette);
}

} // namespace formlib
