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

// A stored text colour is the enabled look: a disabled control's text stays the palette's grey
// whatever its font's colour, as the classic controls draw it.
constexpr QPalette::ColorGroup textColorGroups[] = {QPalette::Active, QPalette::Inactive};

// Whether target has color as its text colour in role already, as setting it would give.
bool Inherits(const QWidget& target, QPalette::ColorRole role, const QColor& color)
{
    const QPalette& inherited = target.palette();
    for (const QPalette::ColorGroup group : textColorGroups) {
        if (inherited.color(group, role) != color)
            return false;
    }
    return true;
}

} // namespace

std::span<const SpecialProperty> AppearanceProperties()
{
    return appearance;
}

void ApplyAppearance(QWidget* target, TControl* control, PropertyContext& context)
{
    const PropertyContext::Appearance& a = context.Current();
    // The form takes its font and text colour as stored, so that what its controls inherit is
    // the definition's. A control takes them only where they differ from what it inherits: a font
    // or palette of its own costs Qt a copy and a propagation, and changes no pixel where they are
    // the same. Nothing in the layer changes a font or colour once the form is loaded.
    const bool form = !control;
    if (a.fontGiven && !a.parentFont && (form || a.font.resolve(target->font()) != target->font()))
        target->setFont(a.font);
    const bool textColor = a.fontColor && !a.parentFont &&
                           (form || !Inherits(*target, QPalette::WindowText, *a.fontColor) ||
                            !Inherits(*target, QPalette::ButtonText, *a.fontColor));
    const bool color = a.color && !a.parentColor;
    // Most controls take neither, and then make no palette at all.
    if (!textColor && !color)
        return;
    QPalette palette;
    if (textColor) {
        for (const QPalette::ColorGroup group : textColorGroups) {
            palette.setColor(group, QPalette::WindowText, *a.fontColor);
            palette.setColor(group, QPalette::ButtonText, *a.fontColor);
        }
    }
    if (color) {
        if (control)
            control->SetStoredColor(palette, *a.color);
        else
            FillBackground(*target, palette, *a.color);
    }
    target->setPalette(palette);
}

} // namespace formlib
