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
#include <algorithm>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace formlib {

namespace {

using V = const DefinitionValue&;
using C = PropertyContext&;

// The builder puts pages only into the class that holds them.
QWidget* CreatePage(QWidget* parent)
{
    // The page is made without a parent; handing it to AddPage is the step that puts it into the
    // page control.
    auto* page = new TTabSheet;
    static_cast<TPageControl*>(parent)->AddPage(page);
    return page;
}

// An unchecked downcast: a setter from a row's table must be given a widget of that row's class,
// so whoever calls ApplyControlProperty has to pass a matching row and widget.
template <class W> W* As(QWidget* w)
{
    return static_cast<W*>(w);
}

// Reads the value and drops it. Having an entry keeps the name from failing as an unknown
// property, and the value still has to be read as an integer against PositionRange.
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
         // Showing waits for the deferred steps, so the form does not appear while its later
         // properties are still being set. False needs no action, because a new top-level widget
         // stays hidden until it is shown.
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
         // The cast to quint8 keeps a length byte above 127 from turning negative. Empty data
         // counts as length 0 and then fails the size check below, since 0 is less than 1.
         const int length = data.isEmpty() ? 0 : quint8(data.at(0));
         // For "TJPEGImage" the length byte is 10, so at least 11 bytes must be there: the name is
         // taken from offset 1 and the JPEG stream starts at offset 11.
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
         // The name is copied into the deferred step, but the context is captured by reference and
         // so must outlive the steps it holds.
         const QString name = c.Identifier(v);
         // The pages are stored after this property.
         c.Defer([w, name, &c] {
             auto* pages = As<TPageControl>(w);
             for (int i = 0; i < pages->PageCount(); ++i) {
                 // Pages are matched by object name, case included, so each page must have its
                 // name by the time the deferred steps run. The first match ends the search;
                 // running out of pages, or having none, leads to the failure below.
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
         // False is what the control does anyway and passes with nothing stored; True stops the
         // load rather than showing the tabs differently from the definition.
         if (c.Boolean(v))
             c.Fail(QStringLiteral("tabs in several rows are not supported"));
     }},
};

// These four names are also common properties of all controls. Listed here they enter the class's
// table first, so a stored position or size is read and dropped instead of moving the page.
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
         // The range given here is a coarse one, with -1 as its lowest value. The real upper limit
         // is the item count, known once the deferred step runs: with three items, 2 is accepted
         // and 3 fails.
         const int index = c.Integer(v, {-1, MaxCoordinate});
         // Items.Strings comes after ItemIndex in a definition.
         c.Defer([w, index, &c] {
             auto* group = As<TRadioGroup>(w);
             if (index >= group->ItemCount())
                 c.Fail(QStringLiteral("item index out of range"));
             group->SetItemIndex(index);
         });
     }},
    {"Columns",
     [](QWidget*, V v, C c) {
         // The wide range lets a count such as 0 or 2 be read as a valid integer, so that it fails
         // with the message about columns and not as out of range.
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
// These are the six integer properties TForm declares. One added to TForm without a range here is
// reported by RegistryFaults.
constexpr StoredRange formRanges[] = {
    {"Left", PositionRange}, {"Top", PositionRange},     {"Width", SizeRange},
    {"Height", SizeRange},   {"ClientWidth", SizeRange}, {"ClientHeight", SizeRange},
};
constexpr StoredRange buttonRanges[] = {
    // The classic results are a dozen small numbers; a byte's worth leaves room for more.
    {"ModalResult", {mrNone, 255}},
};
constexpr StoredRange panelRanges[] = {{"BorderWidth", SizeRange}};

// One row per control class, the layer's own.
std::span<const ControlClass> LayerClasses()
{
    // Built on first use and never moved afterwards: FindRow hands out pointers to these rows, and
    // ControlTable keys its cache by their addresses.
    static const ControlClass classes[] = {
        ControlRow<TLabel>(),
        ControlRow<TButton>({.special = button, .ranges = buttonRanges}),
        ControlRow<TPanel>({.ranges = panelRanges, .holds = Holds::Controls}),
        ControlRow<TImage>({.special = image}),
        ControlRow<TPageControl>({.special = pageControl, .holds = Holds::Pages}),
        ControlRow<TTabSheet>(
            {.special = tabSheet, .holds = Holds::Controls, .page = true, .create = CreatePage}),
        ControlRow<TRadioGroup>({.special = radioGroup}),
    };
    return classes;
}

// Classes added by the program, kept where they were put for the pointers to their rows.
std::deque<ControlClass>& AddedClasses()
{
    // Adding to the end of a deque leaves references to its earlier elements valid, where a
    // growing vector would move them.
    static std::deque<ControlClass> added;
    return added;
}

// Every integer property meta declares needs a range, unless a special property of its name
// takes its place, and every range needs such a property.
void CheckDeclared(const QMetaObject& meta, std::span<const SpecialProperty> special,
                   std::span<const StoredRange> ranges, QStringList& faults)
{
    // Both directions are checked against the class's own properties, from propertyOffset on. For
    // TForm this leaves out the integers inherited from QWidget, such as minimumWidth, which need
    // no range.
    const QLatin1String owner(meta.className());
    const auto isSpecial = [special](const char* name) {
        return std::any_of(special.begin(), special.end(),
                           [name](const SpecialProperty& s) { return qstrcmp(s.name, name) == 0; });
    };
    const auto isRanged = [ranges](const char* name) {
        return std::any_of(ranges.begin(), ranges.end(),
                           [name](const StoredRange& r) { return qstrcmp(r.property, name) == 0; });
    };
    const auto isDeclaredInteger = [&meta, &isSpecial](const char* name) {
        // An unknown name gives -1 and an inherited one an index below the offset, so this one
        // comparison rejects both.
        const int index = meta.indexOfProperty(name);
        return index >= meta.propertyOffset() && !isSpecial(name) &&
               meta.property(index).metaType().id() == QMetaType::Int;
    };
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const char* const name = meta.property(i).name();
        if (isDeclaredInteger(name) && !isRanged(name))
            faults << QStringLiteral("%1: the integer property \"%2\" has no range in its row")
                          .arg(owner, QLatin1String(name));
    }
    // Catches a misspelt range and one made useless by a special property: a range for "ItemIndex"
    // in the radio group's row would be reported, as that name is special there.
    for (const StoredRange& r : ranges) {
        if (!isDeclaredInteger(r.property))
            faults << QStringLiteral("%1: the range for \"%2\" is for no integer property the "
                                     "class declares")
                          .arg(owner, QLatin1String(r.property));
    }
}

QStringList RowFaults(const ControlClass& row)
{
    QStringList faults;
    CheckDeclared(row.Meta(), row.special, row.ranges, faults);
    return faults;
}

const PropertyTable& ControlTable(const ControlClass& row)
{
    // What every control has, after what its class has.
    static const PropertyTable common = [] {
        // The last argument of AddDeclared marks these entries as common, by which
        // ApplyControlProperty knows to write them through a ControlProperties gadget and not to
        // the widget itself.
        PropertyTable t;
        t.AddSpecial(AppearanceProperties());
        t.AddDeclared(ControlProperties::staticMetaObject, controlRanges, true);
        return t;
    }();
    static std::unordered_map<const ControlClass*, PropertyTable> tables;
    // The table is filled once, on the first property applied to a control of this row. The key is
    // the row's address, so a copy of a row would get a table of its own.
    auto [it, made] = tables.try_emplace(&row);
    if (made) {
        // The order decides who wins: the class's special properties, then its declared ones, and
        // the common ones just for names still missing.
        it->second.AddSpecial(row.special);
        it->second.AddDeclared(row.Meta(), row.ranges, false);
        it->second.AddMissing(common);
    }
    return it->second;
}

const PropertyTable& FormTable()
{
    // One table serves all forms, built from TForm's own meta-object. The common control
    // properties are not added, because TForm declares its own Left, Top, Width and the like.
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
    // The location is set before the lookup, so that a failure over an unknown name already points
    // at this property and its line.
    context.SetLocation(property.line, property.name);
    const PropertyTarget* target = table.Find(property.name);
    // Fail has to leave by an exception, since the line after it dereferences the pointer.
    if (!target)
        context.Fail(QStringLiteral("unknown property"));
    return *target;
}

// The first row that matches, the layer's own classes before those the program added.
template <class Matches> const ControlClass* FindRow(Matches matches)
{
    for (const ControlClass& row : LayerClasses()) {
        if (matches(row))
            return &row;
    }
    for (const ControlClass& row : AddedClasses()) {
        if (matches(row))
            return &row;
    }
    return nullptr;
}

// Also serves as the test for duplicates: a row that is not the first one found under its own name
// has that name taken.
const ControlClass* FindRowNamed(const char* name)
{
    return FindRow([name](const ControlClass& row) { return qstrcmp(row.Name(), name) == 0; });
}

QString NameTaken(const ControlClass& taken, const ControlClass& row)
{
    return QStringLiteral("the control class name \"%1\" is taken by %2: %3 cannot have it")
        .arg(QLatin1String(row.Name()), QLatin1String(taken.Meta().className()),
             QLatin1String(row.Meta().className()));
}

} // namespace

// Cuts the namespace off: "formlib::TButton" gives "TButton", and a name without a colon is
// returned whole. The result points into the meta-object's own string, so nothing has to be freed.
const char* StoredClassName(const QMetaObject& meta)
{
    const char* const name = meta.className();
    const char* const colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

ControlClass::ControlClass(const QMetaObject& meta, const ControlTraits& traits)
    : ControlTraits(traits), meta_(&meta), name_(StoredClassName(meta))
{
}

// Both checks come before the row is stored, so a throw leaves the registry as it was. Names are
// compared without namespace, so a program's own TButton clashes with the layer's even from
// another namespace.
void AddControlClass(const ControlClass& row)
{
    if (const ControlClass* const taken = FindRowNamed(row.Name()))
        throw std::invalid_argument(NameTaken(*taken, row).toStdString());
    if (const QStringList faults = RowFaults(row); !faults.isEmpty())
        throw std::invalid_argument(faults.join(u'\n').toStdString());
    AddedClasses().push_back(row);
}

QStringList RegistryFaults()
{
    QStringList faults;
    CheckDeclared(TForm::staticMetaObject, form, formRanges, faults);
    // No special properties are passed here, so each integer that ControlProperties declares must
    // have its range in controlRanges.
    CheckDeclared(ControlProperties::staticMetaObject, {}, controlRanges, faults);
    const auto check = [&faults](const ControlClass& row) {
        faults << RowFaults(row);
        // The search always finds something, at the latest the row itself, so the pointer can be
        // dereferenced. Comparing addresses works because the rows are taken by reference; of two
        // rows sharing a name, the later one is reported.
        if (const ControlClass* const first = FindRowNamed(row.Name()); first != &row)
            faults << NameTaken(*first, row);
    };
    for (const ControlClass& row : LayerClasses())
        check(row);
    for (const ControlClass& row : AddedClasses())
        check(row);
    return faults;
}

// The comparison is case-sensitive and takes the name without namespace; an unknown class gives
// nullptr.
const ControlClass* FindControlClass(const QString& className)
{
    return FindRow([&](const ControlClass& row) { return className == QLatin1String(row.Name()); });
}

// The layer's rows are searched first, so this is the TPageControl row even if the program adds a
// class that holds pages. CreatePage's cast relies on the parent being a TPageControl.
const ControlClass* PageHolderClass()
{
    return FindRow([](const ControlClass& row) { return row.holds == Holds::Pages; });
}

const ControlClass* PageClass()
{
    return FindRow([](const ControlClass& row) { return row.page; });
}

void ApplyFormProperty(TForm* form, const DefinitionProperty& property, PropertyContext& context)
{
    const PropertyTarget& target = Target(FormTable(), property, context);
    if (target.special)
        target.special->set(form, property.value, context);
    else
        WriteStoredValue(target.meta, target.range, form, property.value, context);
}

// Three ways to write: a special property runs its own setter, one the class declares goes to the
// widget through the meta-object, and a common one goes through the gadget. The control must be
// the TControl side of the same widget.
void ApplyControlProperty(const ControlClass& row, QWidget* widget, TControl& control,
                          const DefinitionProperty& property, PropertyContext& context)
{
    const PropertyTarget& target = Target(ControlTable(row), property, context);
    if (target.special) {
        target.special->set(widget, property.value, context);
    } else if (!target.common) {
        WriteStoredValue(target.meta, target.range, widget, property.value, context);
    } else {
        // A temporary is enough, as the gadget holds just references and its setters act on the
        // widget and control directly.
        ControlProperties common(*widget, control);
        if (!target.meta.writeOnGadget(
                &common, StoredValue(target.meta, target.range, property.value, context)))
            context.Fail(QStringLiteral("the value does not take"));
    }
}

} // namespace formlib
