// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/loading/controlregistry.h"

#include "formlib/controls/modalresult.h"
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
#include "formlib/loading/propertytable.h"
#include "formlib/loading/specialproperty.h"

#include <QPixmap>
#include <deque>
#include <unordered_map>

namespace formlib {

namespace {

using V = const DefinitionValue&;
using C = PropertyContext&;

// The builder puts pages only into the class that holds them.
QWidget* CreatePage(QWidget* parent)
{
    auto* page = new TTabSheet;
    // The page is made without a parent; AddPage is what puts it into the page control.
    static_cast<TPageControl*>(parent)->AddPage(page);
    return page;
}

template <class W> W* As(QWidget* w)
{
    // The cast is unchecked. It holds because a setter is reached only through the table of the
    // class it was written for.
    return static_cast<W*>(w);
}

void IgnoreInteger(QWidget*, V v, C c)
{
    // The value is still read as an integer within range, so it goes through the same checks as
    // one that is used; only the result is dropped.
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
         // Showing waits until the whole tree is built, so the form does not appear half filled. A
         // stored False does nothing.
         if (c.Boolean(v))
             c.Defer([w] { As<TForm>(w)->Show(); });
     }},
    {"PixelsPerInch", IgnoreInteger},
    {"TextHeight", IgnoreInteger},
    {"OldCreateOrder", IgnoreBoolean},
};

constexpr SpecialProperty button[] = {
    {"OnClick", [](QWidget* w, V v, C c) { As<TButton>(w)->SetOnClick(c.NotifyHandler(v)); }},
};

constexpr SpecialProperty image[] = {
    {"Picture.Data",
     [](QWidget* w, V v, C c) {
         // The graphic's class name as a length byte and its characters, then its own data.
         const QByteArray data = c.Binary(v);
         // Reading the byte as unsigned keeps lengths above 127 from turning negative. For
         // "TJPEGImage" the byte is 10, the name takes bytes 1 to 10 and the JPEG data starts at
         // byte 11. Empty data gives length 0 and fails the next test, since 0 is less than 1.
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
                 // Pages are matched by object name, which the builder sets as it creates each
                 // one. The comparison is exact in case, and the first match ends the search.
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
         // False is accepted and needs no action; only True asks for something that is refused.
         if (c.Boolean(v))
             c.Fail(QStringLiteral("tabs in several rows are not supported"));
     }},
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
         // The items are not known yet, so only the general range is checked here.
         const int index = c.Integer(v, {-1, MaxCoordinate});
         // Items.Strings comes after ItemIndex in a definition.
         c.Defer([w, index, &c] {
             auto* group = As<TRadioGroup>(w);
             // Now the real bound applies: with 3 items, -1 to 2 pass and 3 fails. With no items
             // only -1 is left.
             if (index < -1 || index >= group->ItemCount())
                 c.Fail(QStringLiteral("item index out of range"));
             group->SetItemIndex(index);
         });
     }},
    {"Columns",
     [](QWidget*, V v, C c) {
         // The range lets 0 and 2 through the reader, so that they fail with this message instead
         // of a range error; only 1 is accepted.
         if (c.Integer(v, {0, MaxCoordinate}) != 1)
             c.Fail(QStringLiteral("only one column is supported"));
     }},
};

// The values the integer properties may take from a definition.
constexpr StoredRange controlRanges[] = {
    {"Left", PositionRange},
    {"Top", PositionRange},
    {"Width", SizeRange},
    {"Height", SizeRange},
    // Far more controls than any window holds.
    {"TabOrder", {0, MaxCoordinate}},
};
constexpr StoredRange formRanges[] = {
    {"Left", PositionRange}, {"Top", PositionRange},     {"Width", SizeRange},
    {"Height", SizeRange},   {"ClientWidth", SizeRange}, {"ClientHeight", SizeRange},
};
constexpr StoredRange buttonRanges[] = {
    // The classic results are a dozen small numbers; a byte's worth leaves room for more.
    {"ModalResult", {mrNone, 255}},
};
constexpr StoredRange panelRanges[] = {{"BorderWidth", SizeRange}};

// One row per control class.
constexpr ControlClass classes[] = {
    {"TLabel", CreateControl<TLabel>, &TLabel::staticMetaObject},
    {"TButton", CreateControl<TButton>, &TButton::staticMetaObject, button, buttonRanges},
    {"TPanel", CreateControl<TPanel>, &TPanel::staticMetaObject, {}, panelRanges, Holds::Controls},
    {"TImage", CreateControl<TImage>, &TImage::staticMetaObject, image},
    {"TPageControl",
     CreateControl<TPageControl>,
     &TPageControl::staticMetaObject,
     pageControl,
     {},
     Holds::Pages},
    {"TTabSheet", CreatePage, &TTabSheet::staticMetaObject, tabSheet, {}, Holds::Controls, true},
    {"TRadioGroup", CreateControl<TRadioGroup>, &TRadioGroup::staticMetaObject, radioGroup},
};

// Classes added by the program, kept where they were put for the pointers to their rows.
std::deque<ControlClass>& AddedClasses()
{
    // Being local, the list is made on first use, so a class can be added even while other static
    // objects are still being initialised.
    static std::deque<ControlClass> added;
    return added;
}

const PropertyTable& ControlTable(const ControlClass& row)
{
    // What every control has, after what its class has.
    static const PropertyTable common = [] {
        PropertyTable t;
        t.AddSpecial(AppearanceProperties());
        // The last argument marks these as common. ApplyControlProperty relies on the mark to
        // write them through ControlProperties and not to the widget.
        t.AddDeclared(ControlProperties::staticMetaObject, controlRanges, true);
        return t;
    }();
    // A table is built the first time its class is used and kept, keyed by the row's address, so a
    // row must not move. References into an unordered_map stay valid as it grows, which lets the
    // caller hold the result while other tables are added.
    static std::unordered_map<const ControlClass*, PropertyTable> tables;
    auto [it, made] = tables.try_emplace(&row);
    if (made) {
        // The common properties come last and only fill gaps, so a class can replace one:
        // TTabSheet's own "Left" ignores the value, where other controls would move.
        it->second.AddSpecial(row.special);
        it->second.AddDeclared(*row.meta, row.ranges, false);
        it->second.AddMissing(common);
    }
    return it->second;
}

const PropertyTable& FormTable()
{
    // The form has a table of its own without ControlProperties: its position and size are
    // properties that TForm declares, with the limits from formRanges.
    static const PropertyTable table = [] {
        PropertyTable t;
        t.AddSpecial(form);
        t.AddDeclared(TForm::staticMetaObject, formRanges, false);
        t.AddSpecial(AppearanceProperties());
        return t;
    }();
    return table;
}

const PropertyTarget& Target(const PropertyTable& table, const DefinitionProperty& property,
                             PropertyContext& context)
{
    // The location is set before the lookup, so that an unknown property, and any failure while
    // its value is read afterwards, is reported at this line and name.
    context.SetLocation(property.line, property.name);
    const PropertyTarget* target = table.Find(property.name);
    if (!target)
        context.Fail(QStringLiteral("unknown property"));
    return *target;
}

// The first row that matches, the layer's own classes before those the program added.
template <class Matches> const ControlClass* FindRow(Matches matches)
{
    for (const ControlClass& row : classes) {
        if (matches(row))
            return &row;
    }
    for (const ControlClass& row : AddedClasses()) {
        if (matches(row))
            return &row;
    }
    return nullptr;
}

} // namespace

void AddControlClass(const ControlClass& row)
{
    // The row is copied, but its name, meta-object and spans are only pointed to, so what they
    // refer to must live as long as forms are loaded.
    AddedClasses().push_back(row);
}

const ControlClass* FindControlClass(const QString& className)
{
    // Class names are compared exactly: "TLabel" finds its row, "tlabel" finds none.
    return FindRow([&](const ControlClass& row) { return className == QLatin1String(row.name); });
}

const ControlClass* PageHolderClass()
{
    // The built-in table has a row that holds pages, and one for pages, so these two lookups do
    // not come back null; the builder relies on that when it words its messages.
    return FindRow([](const ControlClass& row) { return row.holds == Holds::Pages; });
}

const ControlClass* PageClass()
{
    return FindRow([](const ControlClass& row) { return row.page; });
}

void ApplyFormProperty(TForm* form, const DefinitionProperty& property, PropertyContext& context)
{
    const PropertyTarget& target = Target(FormTable(), property, context);
    // A special setter takes the value as stored and converts it itself; a declared property is
    // written through the form's meta-object after the range check.
    if (target.special)
        target.special->set(form, property.value, context);
    else
        WriteStoredValue(target.meta, target.range, form, property.value, context);
}

void ApplyControlProperty(const ControlClass& row, QWidget* widget, TControl& control,
                          const DefinitionProperty& property, PropertyContext& context)
{
    const PropertyTarget& target = Target(ControlTable(row), property, context);
    // There are three ways to write: a special setter, a property the class declares on the widget
    // itself, and a common one. The common ones are not Qt properties of the widget, so they go
    // through a gadget.
    if (target.special) {
        target.special->set(widget, property.value, context);
    } else if (!target.common) {
        WriteStoredValue(target.meta, target.range, widget, property.value, context);
    } else {
        // The wrapper lives just for this one write; the change itself lands in the widget or its
        // TControl. A false result from the write becomes a load error.
        ControlProperties common(*widget, control);
        if (!target.meta.writeOnGadget(
                &common, StoredValue(target.meta, target.range, property.value, context)))
            context.Fail(QStringLiteral("the value does not take"));
    }
}

} // namespace formlib
