// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/loading/controlregistry.h"

#include "formlib/controls/tbutton.h"
#include "formlib/controls/timage.h"
#include "formlib/controls/tjpegimage.h"
#include "formlib/controls/tlabel.h"
#include "formlib/controls/tpagecontrol.h"
#include "formlib/controls/tpanel.h"
#include "formlib/controls/tradiogroup.h"
#include "formlib/controls/ttabsheet.h"
#include "formlib/definition/definitionobject.h"
#include "formlib/definition/definitionvalue.h"
#include "formlib/form/tform.h"
#include "formlib/loading/controlproperties.h"
#include "formlib/loading/metaproperty.h"
#include "formlib/loading/propertycontext.h"
#include "formlib/loading/specialproperty.h"

#include <QPixmap>

namespace formlib {

namespace {

using V = const DefinitionValue&;
using C = PropertyContext&;

template <class W> QWidget* Create(QWidget* parent)
{
    return new W(parent);
}

QWidget* CreatePage(QWidget* parent)
{
    auto* pages = qobject_cast<TPageControl*>(parent);
    if (!pages)
        return nullptr;
    auto* page = new TTabSheet;
    pages->AddPage(page);
    return page;
}

template <class W> W* As(QWidget* w)
{
    return static_cast<W*>(w);
}

void IgnoreInteger(QWidget*, V v, C c)
{
    c.Integer(v, PositionRange);
}

void IgnoreBoolean(QWidget*, V v, C c)
{
    c.Boolean(v);
}

// What the meta-objects below cannot carry.

constexpr SpecialProperty form[] = {
    {"OnKeyDown", [](QWidget* w, V v, C c) { As<TForm>(w)->SetOnKeyDown(c.KeyHandler(v)); }},
    {"Visible",
     [](QWidget* w, V v, C c) {
         if (c.Boolean(v))
             c.Defer([w] { As<TForm>(w)->Show(); });
     }},
    {"PixelsPerInch", IgnoreInteger},
    {"TextHeight", IgnoreInteger},
    {"OldCreateOrder", IgnoreBoolean},
};

constexpr SpecialProperty control[] = {
    {"TabStop", IgnoreBoolean}, // controls that are Tab stops declare it themselves
};

constexpr SpecialProperty button[] = {
    {"OnClick", [](QWidget* w, V v, C c) { As<TButton>(w)->SetOnClick(c.NotifyHandler(v)); }},
};

constexpr SpecialProperty image[] = {
    {"Picture.Data",
     [](QWidget* w, V v, C c) {
         // The graphic's class name as a length byte and its characters, then its own data.
         const QByteArray data = c.Binary(v);
         const int length = data.isEmpty() ? 0 : quint8(data.at(0));
         if (data.size() < 1 + length)
             c.Fail(QStringLiteral("truncated picture data"));
         const QByteArray graphicClass = data.mid(1, length);
         if (graphicClass != "TJPEGImage")
             c.Fail(QStringLiteral("unknown graphic class \"%1\"")
                        .arg(QString::fromLatin1(graphicClass)));
         TJPEGImage jpeg;
         if (!jpeg.LoadFromStream(data.mid(1 + length)))
             c.Fail(QStringLiteral("the JPEG stream does not decode"));
         As<TImage>(w)->SetPicture(QPixmap::fromImage(jpeg.Image()));
     }},
};

constexpr SpecialProperty pageControl[] = {
    {"ActivePage",
     [](QWidget* w, V v, C c) {
         const QString name = c.Identifier(v);
         // The pages are stored after this property.
         c.Defer([w, name, &c] {
             auto* pages = As<TPageControl>(w);
             for (int i = 0; i < pages->PageCount(); ++i) {
                 if (pages->Pages(i)->objectName() == name) {
                     pages->SetActivePage(pages->Pages(i));
                     return;
                 }
             }
             c.Fail(QStringLiteral("no page \"%1\" in this page control").arg(name));
         });
     }},
    {"MultiLine",
     [](QWidget*, V v, C c) {
         if (c.Boolean(v))
             c.Fail(QStringLiteral("tabs in several rows are not supported"));
     }},
    {"Style", [](QWidget*, V v, C c) { c.Choice(v, {"tsTabs"}); }},
};

constexpr SpecialProperty tabSheet[] = {
    // The page control places its pages.
    {"Left", IgnoreInteger},
    {"Top", IgnoreInteger},
    {"Width", IgnoreInteger},
    {"Height", IgnoreInteger},
};

constexpr SpecialProperty radioGroup[] = {
    {"Items.Strings", [](QWidget* w, V v, C c) { As<TRadioGroup>(w)->SetItems(c.Strings(v)); }},
    {"ItemIndex",
     [](QWidget* w, V v, C c) {
         const int index = c.Integer(v, {-1, MaxCoordinate});
         // Items.Strings comes after ItemIndex in a definition.
         c.Defer([w, index, &c] {
             auto* group = As<TRadioGroup>(w);
             if (index < -1 || index >= group->ItemCount())
                 c.Fail(QStringLiteral("item index out of range"));
             group->SetItemIndex(index);
         });
     }},
    {"Columns",
     [](QWidget*, V v, C c) {
         if (c.Integer(v, SizeRange) != 1)
             c.Fail(QStringLiteral("only one column is supported"));
     }},
};

// One row per control class. A class's own stored properties are its Q_PROPERTYs; every
// control also has those of ControlProperties.
constexpr ControlClass classes[] = {
    {"TLabel", Create<TLabel>, &TLabel::staticMetaObject, {}, Holds::Nothing},
    {"TButton", Create<TButton>, &TButton::staticMetaObject, button, Holds::Nothing},
    {"TPanel", Create<TPanel>, &TPanel::staticMetaObject, {}, Holds::Controls},
    {"TImage", Create<TImage>, &TImage::staticMetaObject, image, Holds::Nothing},
    {"TPageControl", Create<TPageControl>, &TPageControl::staticMetaObject, pageControl,
     Holds::Pages},
    {"TTabSheet", CreatePage, &TTabSheet::staticMetaObject, tabSheet, Holds::Controls, true},
    {"TRadioGroup", Create<TRadioGroup>, &TRadioGroup::staticMetaObject, radioGroup,
     Holds::Nothing},
};

// A class's own rows first, then its declared properties, then what all share.
bool ApplyOwn(const QMetaObject& meta, std::span<const SpecialProperty> special, QWidget* target,
              const DefinitionProperty& property, PropertyContext& context)
{
    if (const SpecialProperty* row = FindSpecial(special, property.name)) {
        row->set(target, property.value, context);
        return true;
    }
    if (const std::optional<QMetaProperty> declared = DeclaredProperty(meta, property.name)) {
        WriteStoredValue(*declared, target, property.value, context);
        return true;
    }
    if (const SpecialProperty* row = FindSpecial(AppearanceProperties(), property.name)) {
        row->set(target, property.value, context);
        return true;
    }
    return false;
}

bool ApplyCommon(QWidget* target, const DefinitionProperty& property, PropertyContext& context)
{
    if (const SpecialProperty* row = FindSpecial(control, property.name)) {
        row->set(target, property.value, context);
        return true;
    }
    const std::optional<QMetaProperty> declared =
        DeclaredProperty(ControlProperties::staticMetaObject, property.name);
    if (!declared)
        return false;
    ControlProperties common(*target, *dynamic_cast<TControl*>(target));
    if (!declared->writeOnGadget(&common, StoredValue(*declared, property.value, context)))
        context.Fail(QStringLiteral("the value does not take"));
    return true;
}

} // namespace

const ControlClass* FindControlClass(const QString& className)
{
    for (const ControlClass& row : classes) {
        if (className == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

const ControlClass* ControlClassHolding(Holds holds)
{
    for (const ControlClass& row : classes) {
        if (row.holds == holds)
            return &row;
    }
    return nullptr;
}

const ControlClass* PageClass()
{
    for (const ControlClass& row : classes) {
        if (row.page)
            return &row;
    }
    return nullptr;
}

void ApplyFormProperty(TForm* target, const DefinitionProperty& property, PropertyContext& context)
{
    context.SetLocation(property.line, property.name);
    if (!ApplyOwn(TForm::staticMetaObject, form, target, property, context))
        context.Fail(QStringLiteral("unknown property"));
}

void ApplyControlProperty(const ControlClass& row, QWidget* control,
                          const DefinitionProperty& property, PropertyContext& context)
{
    context.SetLocation(property.line, property.name);
    if (!ApplyOwn(*row.meta, row.special, control, property, context) &&
        !ApplyCommon(control, property, context))
        context.Fail(QStringLiteral("unknown property"));
}

} // namespace formlib
