/*
 * Applies the stored properties of a form definition to the widgets made for it. Each property is
 * a table row that pairs a name with a function; ApplyProperty searches the table of the widget's
 * class, then the shared appearance rows, then, except for a form, the rows common to controls,
 * and runs the first match. Font and colour rows change no widget but gather in the context's
 * current appearance, which ApplyAppearance turns into a font and palette, so it has to run after
 * the object's last property. Values that depend on objects stored later are deferred through the
 * context, which must outlive those steps.
 */
#include "formlib/propertytable.h"

#include "formlib/definitionobject.h"
#include "formlib/graphics.h"
#include "formlib/propertycontext.h"
#include "formlib/tbutton.h"
#include "formlib/tform.h"
#include "formlib/timage.h"
#include "formlib/tjpegimage.h"
#include "formlib/tlabel.h"
#include "formlib/tpagecontrol.h"
#include "formlib/tpanel.h"
#include "formlib/tradiogroup.h"
#include "formlib/ttabsheet.h"

#include <QPixmap>
#include <span>

namespace formlib {

namespace {

using Setter = void (*)(QWidget*, const DefinitionValue&, PropertyContext&);

// The setters are lambdas without captures, which convert to plain function pointers and so let
// the tables be constexpr. All a setter needs therefore has to come through its three arguments.
struct Entry {
    const char* name;
    Setter set;
};

// An unchecked cast: it is right only because ClassTable has matched the widget's class before a
// row of that class's table can run.
template <class W> W* As(QWidget* w)
{
    return static_cast<W*>(w);
}

// Gives null for a widget that is no TControl, and the rows using it dereference the result, so
// they may run on TControls only.
TControl* Control(QWidget* w)
{
    return dynamic_cast<TControl*>(w);
}

// The position of a name is cast to TAlign, so this order must match the enumerators: alLeft is 3.
// Add or move a name here only together with the enumeration.
const QStringList& AlignNames()
{
    static const QStringList names{"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
    return names;
}

// Shared by both bevel properties, with positions cast to TBevelCut: bvRaised is 2.
const QStringList& BevelNames()
{
    static const QStringList names{"bvNone", "bvLowered", "bvRaised"};
    return names;
}

// This and the next two serve properties that have no effect here. The value is still read as its
// expected type, and a row must exist, since a name without one is an unknown property.
void IgnoreInteger(QWidget*, const DefinitionValue& v, PropertyContext& c)
{
    c.Integer(v);
}
void IgnoreBoolean(QWidget*, const DefinitionValue& v, PropertyContext& c)
{
    c.Boolean(v);
}
void IgnoreIdentifier(QWidget*, const DefinitionValue& v, PropertyContext& c)
{
    c.Identifier(v);
}

// Font.*, Color and their Parent* switches, shared by the form and every control.
constexpr Entry appearance[] = {
    {"Font.Charset", IgnoreIdentifier}, // texts are Unicode
    {"Font.Color", [](QWidget*, const DefinitionValue& v,
                      PropertyContext& c) { c.Current().fontColor = c.Color(v); }},
    {"Font.Height",
     [](QWidget*, const DefinitionValue& v, PropertyContext& c) {
         // Both signs give a pixel size, so -13 and 13 both set 13 pixels.
         const int height = c.Integer(v);
         // Negative: the character height in pixels at 96 dpi, i.e. Qt's logical pixels.
         if (height < 0)
             c.Current().font.setPixelSize(-height);
         else if (height > 0)
             c.Current().font.setPixelSize(height);
         // Set even for a height of 0, where the font has no size of its own and the parent's
         // stays in force.
         c.Current().fontGiven = true;
     }},
    {"Font.Name",
     [](QWidget*, const DefinitionValue& v, PropertyContext& c) {
         c.Current().font.setFamily(MappedFontFamily(c.String(v)));
         c.Current().fontGiven = true;
     }},
    {"Font.Style",
     [](QWidget*, const DefinitionValue& v, PropertyContext& c) {
         // Each name stands for one bit, in list order, so the tests below depend on this order:
         // italic with underline is 2 + 4 = 6.
         const int style = c.Flags(v, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
         QFont& f = c.Current().font;
         // All four attributes are set, also to false. A stored empty set thus turns off a bold
         // style that the parent's font would otherwise pass on.
         f.setBold(style & 1);
         f.setItalic(style & 2);
         f.setUnderline(style & 4);
         f.setStrikeOut(style & 8);
         c.Current().fontGiven = true;
     }},
    {"ParentFont", [](QWidget*, const DefinitionValue& v,
                      PropertyContext& c) { c.Current().parentFont = c.Boolean(v); }},
    {"Color", [](QWidget*, const DefinitionValue& v,
                 PropertyContext& c) { c.Current().color = c.Color(v); }},
    {"ParentColor", [](QWidget*, const DefinitionValue& v,
                       PropertyContext& c) { c.Current().parentColor = c.Boolean(v); }},
};

// A form never reaches the control table, so properties it shares with controls, such as Left,
// Visible and Enabled, need rows of their own here.
constexpr Entry form[] = {
    {"Left", [](QWidget* w, const DefinitionValue& v,
                PropertyContext& c) { As<TForm>(w)->SetLeft(c.Integer(v)); }},
    {"Top", [](QWidget* w, const DefinitionValue& v,
               PropertyContext& c) { As<TForm>(w)->SetTop(c.Integer(v)); }},
    {"Width", [](QWidget* w, const DefinitionValue& v,
                 PropertyContext& c) { As<TForm>(w)->SetWidth(c.Integer(v)); }},
    {"Height", [](QWidget* w, const DefinitionValue& v,
                  PropertyContext& c) { As<TForm>(w)->SetHeight(c.Integer(v)); }},
    {"ClientWidth", [](QWidget* w, const DefinitionValue& v,
                       PropertyContext& c) { As<TForm>(w)->SetClientWidth(c.Integer(v)); }},
    {"ClientHeight", [](QWidget* w, const DefinitionValue& v,
                        PropertyContext& c) { As<TForm>(w)->SetClientHeight(c.Integer(v)); }},
    {"Caption", [](QWidget* w, const DefinitionValue& v,
                   PropertyContext& c) { As<TForm>(w)->SetCaption(c.String(v)); }},
    {"BorderStyle",
     [](QWidget* w, const DefinitionValue& v, PropertyContext& c) {
         // The position in the list becomes the enumerator: bsSizeable is 0 and bsDialog is 1.
         As<TForm>(w)->SetBorderStyle(TBorderStyle(c.Choice(v, {"bsSizeable", "bsDialog"})));
     }},
    {"BorderIcons",
     [](QWidget* w, const DefinitionValue& v, PropertyContext& c) {
         // The icons are passed on as a bit mask in list order, so the system menu with maximize
         // is 1 + 4 = 5.
         As<TForm>(w)->SetBorderIcons(c.Flags(v, {"biSystemMenu", "biMinimize", "biMaximize"}));
     }},
    {"Position",
     [](QWidget* w, const DefinitionValue& v, PropertyContext& c) {
         As<TForm>(w)->SetPosition(TPosition(c.Choice(v, {"poDesigned", "poScreenCenter"})));
     }},
    {"KeyPreview", [](QWidget* w, const DefinitionValue& v,
                      PropertyContext& c) { As<TForm>(w)->SetKeyPreview(c.Boolean(v)); }},
    {"OnKeyDown", [](QWidget* w, const DefinitionValue& v,
                     PropertyContext& c) { As<TForm>(w)->SetOnKeyDown(c.KeyHandler(v)); }},
    {"Visible",
     [](QWidget* w, const DefinitionValue& v, PropertyContext& c) {
         // Showing waits until the whole tree is built, so the form does not appear half filled.
         // False does nothing, rather than hiding the form.
         if (c.Boolean(v))
             c.Defer([w] { As<TForm>(w)->Show(); });
     }},
    {"Enabled",
     [](QWidget* w, const DefinitionValue& v, PropertyContext& c) { w->setEnabled(c.Boolean(v)); }},
    {"PixelsPerInch", IgnoreInteger},
    {"TextHeight", IgnoreInteger},
    {"OldCreateOrder", IgnoreBoolean},
};

// Searched last, so a row in a class's own table replaces the one of the same name here. Left,
// Top, Width and Height each change one number and take the other from the widget, so they work in
// any order: Left 10 and then Top 20 move a control first to (10, y) and then to (10, 20).
constexpr Entry control[] = {
    {"Left", [](QWidget* w, const DefinitionValue& v,
                PropertyContext& c) { w->move(c.Integer(v), w->y()); }},
    {"Top", [](QWidget* w, const DefinitionValue& v,
               PropertyContext& c) { w->move(w->x(), c.Integer(v)); }},
    {"Width", [](QWidget* w, const DefinitionValue& v,
                 PropertyContext& c) { w->resize(c.Integer(v), w->height()); }},
    {"Height", [](QWidget* w, const DefinitionValue& v,
                  PropertyContext& c) { w->resize(w->width(), c.Integer(v)); }},
    {"Align", [](QWidget* w, const DefinitionValue& v,
                 PropertyContext& c) { Control(w)->SetAlign(TAlign(c.Choice(v, AlignNames()))); }},
    {"TabOrder",
     [](QWidget* w, const DefinitionValue& v, PropertyContext& c) {
         const int order = c.Integer(v);
         // The check comes before SetTabOrder, so that the message names this property and its
         // line.
         if (order < 0)
             c.Fail(QStringLiteral("negative tab order"));
         Control(w)->SetTabOrder(order);
     }},
    {"TabStop", IgnoreBoolean}, // controls that are Tab stops override it below
    {"Visible",
     [](QWidget* w, const DefinitionValue& v, PropertyContext& c) { w->setVisible(c.Boolean(v)); }},
    {"Enabled",
     [](QWidget* w, const DefinitionValue& v, PropertyContext& c) { w->setEnabled(c.Boolean(v)); }},
};

// Transparent is also read by ApplyAppearance when it decides whether to fill the label's
// background, one more reason for that to run after these rows.
constexpr Entry label[] = {
    {"Caption", [](QWidget* w, const DefinitionValue& v,
                   PropertyContext& c) { As<TLabel>(w)->SetCaption(c.String(v)); }},
    {"AutoSize", [](QWidget* w, const DefinitionValue& v,
                    PropertyContext& c) { As<TLabel>(w)->SetAutoSize(c.Boolean(v)); }},
    {"WordWrap", [](QWidget* w, const DefinitionValue& v,
                    PropertyContext& c) { As<TLabel>(w)->SetWordWrap(c.Boolean(v)); }},
    {"Transparent", [](QWidget* w, const DefinitionValue& v,
                       PropertyContext& c) { As<TLabel>(w)->SetTransparent(c.Boolean(v)); }},
};

// The TabStop row here is found before the one in the control table, which ignores its value; the
// page control and the radio group do the same.
constexpr Entry button[] = {
    {"Caption", [](QWidget* w, const DefinitionValue& v,
                   PropertyContext& c) { As<TButton>(w)->SetCaption(c.String(v)); }},
    {"ModalResult", [](QWidget* w, const DefinitionValue& v,
                       PropertyContext& c) { As<TButton>(w)->SetModalResult(c.Integer(v)); }},
    {"Cancel", [](QWidget* w, const DefinitionValue& v,
                  PropertyContext& c) { As<TButton>(w)->SetCancel(c.Boolean(v)); }},
    {"Default", [](QWidget* w, const DefinitionValue& v,
                   PropertyContext& c) { As<TButton>(w)->SetDefault(c.Boolean(v)); }},
    {"TabStop", [](QWidget* w, const DefinitionValue& v,
                   PropertyContext& c) { As<TButton>(w)->SetTabStop(c.Boolean(v)); }},
    {"OnClick", [](QWidget* w, const DefinitionValue& v,
                   PropertyContext& c) { As<TButton>(w)->SetOnClick(c.NotifyHandler(v)); }},
};

constexpr Entry panel[] = {
    {"Caption", [](QWidget* w, const DefinitionValue& v,
                   PropertyContext& c) { As<TPanel>(w)->SetCaption(c.String(v)); }},
    {"BevelOuter",
     [](QWidget* w, const DefinitionValue& v, PropertyContext& c) {
         As<TPanel>(w)->SetBevelOuter(TBevelCut(c.Choice(v, BevelNames())));
     }},
    {"BevelInner",
     [](QWidget* w, const DefinitionValue& v, PropertyContext& c) {
         As<TPanel>(w)->SetBevelInner(TBevelCut(c.Choice(v, BevelNames())));
     }},
    {"BorderWidth",
     [](QWidget* w, const DefinitionValue& v, PropertyContext& c) {
         // Zero is allowed and means no extra border; only a negative width is refused.
         const int width = c.Integer(v);
         if (width < 0)
             c.Fail(QStringLiteral("negative border width"));
         As<TPanel>(w)->SetBorderWidth(width);
     }},
};

constexpr Entry image[] = {
    {"Picture.Data",
     [](QWidget* w, const DefinitionValue& v, PropertyContext& c) {
         // The graphic's class name as a length byte and its characters, then its own data.
         const QByteArray data = c.Binary(v);
         // The byte is read as unsigned, since char may be signed and a length of 200 would
         // otherwise come out as -56. Empty data takes length 0 and then fails the size check
         // below, as 0 is less than 1.
         const int length = data.isEmpty() ? 0 : quint8(data.at(0));
         if (data.size() < 1 + length)
             c.Fail(QStringLiteral("truncated picture data"));
         // For a JPEG the length byte is 10, the name fills bytes 1 to 10 and the stream starts at
         // byte 11. The name is compared byte for byte, so case matters.
         const QByteArray graphicClass = data.mid(1, length);
         if (graphicClass != "TJPEGImage")
             c.Fail(QStringLiteral("unknown graphic class \"%1\"")
                        .arg(QString::fromLatin1(graphicClass)));
         TJPEGImage jpeg;
         // The decoder gets only what follows the name; were the prefix left in, the data would
         // not begin as a JPEG stream does.
         if (!jpeg.LoadFromStream(data.mid(1 + length)))
             c.Fail(QStringLiteral("the JPEG stream does not decode"));
         As<TImage>(w)->SetPicture(QPixmap::fromImage(jpeg.Image()));
     }},
};

// ActivePage is the one row here that looks at other objects. MultiLine and Style set nothing:
// they only make sure that the definition asks for a look this page control has.
constexpr Entry pageControl[] = {
    {"ActivePage",
     [](QWidget* w, const DefinitionValue& v, PropertyContext& c) {
         const QString name = c.Identifier(v);
         // The pages are stored after this property.
         c.Defer([w, name, &c] {
             // The pages are found by object name, so each must have been given its name before
             // the deferred steps run.
             auto* pages = As<TPageControl>(w);
             for (int i = 0; i < pages->PageCount(); ++i) {
                 if (pages->Pages(i)->objectName() == name) {
                     pages->SetActivePage(pages->Pages(i));
                     // Leaves only the deferred step. Falling out of the loop instead means that
                     // no page matched, which includes a page control without pages.
                     return;
                 }
             }
             c.Fail(QStringLiteral("no page \"%1\" in this page control").arg(name));
         });
     }},
    {"MultiLine",
     [](QWidget*, const DefinitionValue& v, PropertyContext& c) {
         // False asks for what the control does already, so it is accepted without further action.
         if (c.Boolean(v))
             c.Fail(QStringLiteral("tabs in several rows are not supported"));
     }},
    {"Style",
     [](QWidget*, const DefinitionValue& v, PropertyContext& c) { c.Choice(v, {"tsTabs"}); }},
    {"TabStop", [](QWidget* w, const DefinitionValue& v,
                   PropertyContext& c) { As<TPageControl>(w)->SetTabStop(c.Boolean(v)); }},
};

// The geometry rows keep a sheet's stored position and size from reaching the control table, whose
// setters would move and resize the page.
constexpr Entry tabSheet[] = {
    {"Caption", [](QWidget* w, const DefinitionValue& v,
                   PropertyContext& c) { As<TTabSheet>(w)->SetCaption(c.String(v)); }},
    // The page control places its pages.
    {"Left", IgnoreInteger},
    {"Top", IgnoreInteger},
    {"Width", IgnoreInteger},
    {"Height", IgnoreInteger},
};

constexpr Entry radioGroup[] = {
    {"Caption", [](QWidget* w, const DefinitionValue& v,
                   PropertyContext& c) { As<TRadioGroup>(w)->SetCaption(c.String(v)); }},
    {"Items.Strings", [](QWidget* w, const DefinitionValue& v,
                         PropertyContext& c) { As<TRadioGroup>(w)->SetItems(c.Strings(v)); }},
    {"ItemIndex",
     [](QWidget* w, const DefinitionValue& v, PropertyContext& c) {
         // The number is read at once, but can be judged only when the items are known.
         const int index = c.Integer(v);
         // Items.Strings comes after ItemIndex in a definition.
         c.Defer([w, index, &c] {
             auto* group = As<TRadioGroup>(w);
             // With three items, -1 to 2 are accepted; with none, only -1. The check belongs in
             // the step, because the count before Items.Strings is read would refuse valid
             // indexes.
             if (index < -1 || index >= group->ItemCount())
                 c.Fail(QStringLiteral("item index out of range"));
             group->SetItemIndex(index);
         });
     }},
    {"Columns",
     [](QWidget*, const DefinitionValue& v, PropertyContext& c) {
         // The control has a single column, so 1 needs no action and any other number is refused.
         if (c.Integer(v) != 1)
             c.Fail(QStringLiteral("only one column is supported"));
     }},
    {"TabStop", [](QWidget* w, const DefinitionValue& v,
                   PropertyContext& c) { As<TRadioGroup>(w)->SetTabStop(c.Boolean(v)); }},
};

// The cast also matches subclasses, so a program's own form class gets the form rows. The first
// match decides, so a class derived from another one listed here would have to be tested before
// its base. Other widgets get an empty table and are left with the shared rows.
std::span<const Entry> ClassTable(QWidget* w)
{
    if (qobject_cast<TForm*>(w))
        return form;
    if (qobject_cast<TLabel*>(w))
        return label;
    if (qobject_cast<TButton*>(w))
        return button;
    if (qobject_cast<TPanel*>(w))
        return panel;
    if (qobject_cast<TImage*>(w))
        return image;
    if (qobject_cast<TPageControl*>(w))
        return pageControl;
    if (qobject_cast<TTabSheet*>(w))
        return tabSheet;
    if (qobject_cast<TRadioGroup*>(w))
        return radioGroup;
    return {};
}

// Walks the table in order, ignoring case, and returns the first match or nullptr, which lets
// ApplyProperty go on to the next table. The pointer stays valid, as the tables are constants of
// static duration.
const Entry* Find(std::span<const Entry> table, const QString& name)
{
    for (const Entry& e : table) {
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

} // namespace

void ApplyProperty(QWidget* target, const DefinitionProperty& property, PropertyContext& context)
{
    // Comes first, so that a failure in the look-up or in the setter, as well as a step the setter
    // defers, carries this property's line and name.
    context.SetLocation(property.line, property.name);
    const Entry* entry = Find(ClassTable(target), property.name);
    if (!entry)
        entry = Find(appearance, property.name);
    // A form is kept out because the rows for Align and TabOrder need a TControl. Those names on a
    // form end as unknown properties.
    if (!entry && !qobject_cast<TForm*>(target))
        entry = Find(control, property.name);
    if (!entry)
        context.Fail(QStringLiteral("unknown property"));
    entry->set(target, property.value, context);
}

void ApplyAppearance(QWidget* target, PropertyContext& context)
{
    const PropertyContext::Appearance& a = context.Current();
    // ParentFont wins over stored font attributes whichever came first, because both are only
    // weighed here. Attributes that were not stored remain unset in the font, and Qt takes them
    // from the parent.
    if (a.fontGiven && !a.parentFont)
        target->setFont(a.font);
    // Starts empty rather than as a copy of the widget's palette, so that only the roles set below
    // are the widget's own and the others are still inherited.
    QPalette palette;
    bool paletteGiven = false;
    // The text colour belongs to the font, so ParentFont switches it off too. Both text roles are
    // set, as widgets differ in which of them they draw with.
    if (a.fontColor && !a.parentFont) {
        palette.setColor(QPalette::WindowText, *a.fontColor);
        palette.setColor(QPalette::ButtonText, *a.fontColor);
        paletteGiven = true;
    }
    if (a.color && !a.parentColor) {
        // A button's face is drawn with the Button role, while the other widgets take their
        // background from Window.
        palette.setColor(qobject_cast<TButton*>(target) ? QPalette::Button : QPalette::Window,
                         *a.color);
        paletteGiven = true;
        const auto* transparent = qobject_cast<TLabel*>(target);
        // Qt does not by itself paint a child widget's Window colour, so filling has to be turned
        // on. A transparent label must stay unfilled to let its parent show through, and a button
        // paints its own face.
        if (!qobject_cast<TButton*>(target) && !(transparent && transparent->Transparent()))
            target->setAutoFillBackground(true);
    }
    // Without a stored colour no palette is set, and the widget goes on following its parent's.
    if (paletteGiven)
        target->setPalette(palette);
}

} // namespace formlib
