// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/loading/specialproperty.h"

#include "formlib/controls/graphics.h"
#include "formlib/controls/tcontrol.h"
#include "formlib/definition/definitionvalue.h"
#include "formlib/loading/propertycontext.h"

#include <QMetaEnum>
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
         SetFontStyles(c.Current().font,
                       TFontStyles(c.FlagsValue(v, QMetaEnum::fromType<TFontStyles>())));
         c.Current().fontGiven = true;
     }},
    {"ParentFont", [](QWidget*, V v, C c) { c.Current().parentFont = c.Boolean(v); }},
    {"Color", [](QWidget*, V v, C c) { c.Current().color = c.Color(v); }},
    {"ParentColor", [](QWidget*, V v, C c) { c.Current().parentColor = c.Boolean(v); }},
};

} // namespace

std::span<const SpecialProperty> AppearanceProperties()
{
    return appearance;
}

void ApplyAppearance(QWidget* target, TControl* control, PropertyContext& context)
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
        if (control)
            control->SetStoredColor(palette, *a.color);
        else
            FillBackground(*target, palette, *a.color);
        paletteGiven = true;
    }
    if (paletteGiven)
        target->setPalette(palette);
}

} // namespace formlib
