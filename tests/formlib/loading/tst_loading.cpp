// SPDX-License-Identifier: GPL-3.0-or-later
// The loader: controls made from the registry, stored properties set through the meta-object
// and the special rows, fonts and colours, members and handlers bound by name, and the
// messages for definitions that parse but cannot be loaded.
#include "formlib/controls/tbutton.h"
#include "formlib/controls/timage.h"
#include "formlib/controls/tlabel.h"
#include "formlib/controls/tpagecontrol.h"
#include "formlib/controls/tpanel.h"
#include "formlib/controls/tradiogroup.h"
#include "formlib/controls/ttabsheet.h"
#include "formlib/definition/edefinitionerror.h"
#include "formlib/form/formbindings.h"
#include "formlib/loading/formbuilder.h"
#include "formlib/loading/propertycontext.h"
#include "sampledefinition.h"
#include "testform.h"

#include <QApplication>
#include <QtTest>

namespace {

// A form whose members and handlers are found by name, loaded from sample::complete and from the
// broken texts. A definition must hold an object for each bound member: leave out Button1 and
// loading stops with `member "Button1" has no object`. Tests that use other object names load a
// TestForm instead.
class TSample : public formlib::TForm {
public:
    formlib::TLabel* Label1 = nullptr;
    formlib::TButton* Button1 = nullptr;
    formlib::TImage* Image1 = nullptr;
    formlib::TPageControl* Pages = nullptr;
    // Names count from 1 and the array from 0: the object Group1 lands in Group[0] and Group2 in
    // Group[1]. Group0, Group3, Group01 and a bare Group match no element and are reported as
    // unknown members.
    std::array<formlib::TTabSheet*, 2> Sheet{};
    std::array<formlib::TRadioGroup*, 2> Group{};
    // Counts the runs of ButtonClick, so a test can tell a handler that is connected once from one
    // that is missing, connected twice or run during loading.
    int clicks = 0;
    int keys = 0;

    void ButtonClick() { ++clicks; }
    // The parameters make this a different kind of handler from ButtonClick. Naming it for
    // OnClick, or ButtonClick for OnKeyDown, must stop the load, not connect functions whose
    // arguments do not fit.
    void FormKeyDown(int&, Qt::KeyboardModifiers) { ++keys; }

private:
    // The table through which the loader reaches this class by name. A new bound member needs an
    // entry here and an object in sample::complete, or the tests that load that text stop at the
    // missing object. A definition with no objects at all is expected to report Label1, the first
    // entry.
    const formlib::FormBindings& Bindings() const override
    {
        // Built on the first call and kept, so the returned reference stays valid. It can serve
        // all forms of this class because it holds pointers to members, not pointers into one
        // form.
        static const formlib::FormBindings bindings{
            {formlib::Member("Label1", &TSample::Label1),
             formlib::Member("Button1", &TSample::Button1),
             formlib::Member("Image1", &TSample::Image1), formlib::Member("Pages", &TSample::Pages),
             formlib::Members("Sheet", &TSample::Sheet),
             formlib::Members("Group", &TSample::Group)},
            {formlib::Handler("ButtonClick", &TSample::ButtonClick),
             formlib::Handler("FormKeyDown", &TSample::FormKeyDown)}};
        return bindings;
    }
};

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data runs before its
// namesake and fills the rows which QFETCH reads there. Tests that load make a form of their own,
// so they pass nothing on to one another; the application palette is shared, and the one test that
// changes it puts it back.
class TestLoading : public QObject {
    Q_OBJECT
private slots:
    void loadsAndBindsEverything();
    void leadingByteOrderMark();
    void fontInheritance();
    void sameAsInheritedLeftToInheritance();
    void fontColorOverMixedTextColors();
    void fontStyles_data();
    void fontStyles();
    void fontColorAndColor();
    void colorAsEachClassShowsIt_data();
    void colorAsEachClassShowsIt();
    void brokenDefinitions_data();
    void brokenDefinitions();
    void hostileIntegers_data();
    void hostileIntegers();
    void integersAtTheirLimitsLoad();
    void fontHeights_data();
    void fontHeights();
    void valuesWithoutUseLoad();
    void pagesPlacedByTheirControl();
    void namesAndValuesInAnyCase();
    void namesFoldAsQtFoldsThem_data();
    void namesFoldAsQtFoldsThem();
};

// The whole path on a definition that is right: parse, make the controls, set their properties,
// then fill the members and connect the handlers. The other tests look at one part each.
void TestLoading::loadsAndBindsEverything()
{
    TSample form;
    formlib::LoadForm(form, sample::complete, "TSAMPLE");
    QCOMPARE(form.Caption(), QString("It's joined"));
    QVERIFY(form.Label1);
    QCOMPARE(form.Label1->objectName(), QString("Label1"));
    QCOMPARE(form.Label1->Caption(), QString::fromUtf8("a\u0436b"));
    QVERIFY(form.Pages);
    QCOMPARE(form.Pages->PageCount(), 2);
    QCOMPARE(form.Sheet[0], form.Pages->Pages(0));
    QCOMPARE(form.Sheet[1], form.Pages->Pages(1));
    // The second page, so a page control that merely stays on its first page would fail here.
    QCOMPARE(form.Pages->ActivePage(), form.Sheet[1]);
    QCOMPARE(form.Group[0]->objectName(), QString("Group1"));
    QCOMPARE(form.Group[0]->parentWidget(), form.Sheet[0]);
    // The sample stores ItemIndex = 1 ahead of the strings 'x' and 'y'. The index can therefore
    // not be checked or applied when it is read, as the group has no items yet; it has to wait for
    // the list.
    QCOMPARE(form.Group[0]->ItemIndex(), 1);
    // Group2 is stored without any property, so nothing is selected and the index is -1.
    QCOMPARE(form.Group[1]->ItemIndex(), -1);
    // Loading must not set off the handler. The count then goes from 0 to exactly 1 with one
    // Click, which shows that OnClick was connected, and connected once.
    QCOMPARE(form.clicks, 0);
    form.Button1->Click();
    QCOMPARE(form.clicks, 1);
}

// A text that starts with a byte order mark, as an editor may save it, loads as one without, the
// form named as it stores itself.
void TestLoading::leadingByteOrderMark()
{
    TSample form;
    formlib::LoadForm(form, QChar(0xFEFF) + QString(sample::complete), "TSAMPLE");
    // The name comes from the text, where the form is written as Sample. The "TSAMPLE" passed to
    // LoadForm is the name of the definition, which errors report, and must not end up here.
    QCOMPARE(form.objectName(), QString("Sample"));
    QCOMPARE(form.Caption(), QString("It's joined"));
    QCOMPARE(form.Label1->objectName(), QString("Label1"));
}

// Follows each font attribute on its own. Plain stores none, Big a height and style, Serif a
// family, and Inner gets its size from the panel around it but its family from the form. What a
// control does not store must come from the nearest parent that has it.
void TestLoading::fontInheritance()
{
    TestForm form;
    form.Load("object F: TTestForm\n"
              "  Font.Height = -11\n  Font.Name = 'MS Sans Serif'\n  Font.Style = []\n"
              "  object Plain: TLabel\n    Caption = 'a'\n  end\n"
              "  object Big: TLabel\n    Caption = 'b'\n    Font.Height = -20\n"
              "    Font.Style = [fsBold, fsItalic]\n    ParentFont = False\n  end\n"
              "  object Serif: TLabel\n    Caption = 'c'\n    Font.Charset = RUSSIAN_CHARSET\n"
              "    Font.Name = 'Times New Roman'\n    ParentFont = False\n  end\n"
              "  object Panel: TPanel\n    Font.Height = -15\n"
              "    object Inner: TLabel\n      Caption = 'd'\n    end\n  end\nend");
    const QFont plain = form.Get<formlib::TLabel>("Plain")->font();
    // The stored 'MS Sans Serif' is replaced by Liberation Sans, and below 'Times New Roman' by
    // Liberation Serif, so the family compared is the substitute and not the name in the text.
    QCOMPARE(plain.family(), QString("Liberation Sans"));
    QCOMPARE(plain.pixelSize(), 11);
    QVERIFY(!plain.bold());

    const QFont big = form.Get<formlib::TLabel>("Big")->font();
    QCOMPARE(big.family(), QString("Liberation Sans"));
    QCOMPARE(big.pixelSize(), 20);
    QVERIFY(big.bold());
    QVERIFY(big.italic());

    auto* serif = form.Get<formlib::TLabel>("Serif");
    QCOMPARE(serif->font().family(), QString("Liberation Serif"));
    QCOMPARE(serif->font().pixelSize(), 11);
    // QFont::family gives back only what was asked for, while QFontInfo tells which font was
    // really matched. This line therefore needs Liberation Serif on the machine that runs the
    // test.
    QCOMPARE(QFontInfo(serif->font()).family(), QString("Liberation Serif"));

    const QFont inner = form.Get<formlib::TLabel>("Inner")->font();
    // Two levels meet here: the height of 15 is the panel's, the family is the form's, since the
    // panel stores a height and no family.
    QCOMPARE(inner.family(), QString("Liberation Sans"));
    QCOMPARE(inner.pixelSize(), 15);

    // Only what a control sets itself stays its own when the form's font changes.
    QFont changed;
    // Only family and size are set on this font, so only those two are handed down by setFont. Qt
    // passes them to children attribute by attribute and skips what a child has set itself: Big
    // turns to Liberation Mono but keeps its 20 pixels, Serif keeps its family but goes from 11 to
    // 12 pixels.
    changed.setFamily("Liberation Mono");
    changed.setPixelSize(12);
    form.setFont(changed);
    QCOMPARE(form.Get<formlib::TLabel>("Plain")->font().family(), QString("Liberation Mono"));
    QCOMPARE(form.Get<formlib::TLabel>("Big")->font().family(), QString("Liberation Mono"));
    QCOMPARE(form.Get<formlib::TLabel>("Big")->font().pixelSize(), 20);
    QCOMPARE(serif->font().family(), QString("Liberation Serif"));
    QCOMPARE(serif->font().pixelSize(), 12);
}

void TestLoading::colorAsEachClassShowsIt_data()
{
    QTest::addColumn<QString>("object");
    // The palette role in which the class must put its stored Color. The test also checks that the
    // opposite one of Window and Button did not turn yellow.
    QTest::addColumn<QPalette::ColorRole>("role");
    // Whether the widget paints its own background. A palette colour alone does not show on a
    // plain child widget, so a label with the right colour and no filling would still look like
    // its parent.
    QTest::addColumn<bool>("filled");
    QTest::newRow("panel: its background") << "object C: TPanel\n    Color = clYellow\n  end\n"
                                           << QPalette::Window << true;
    QTest::newRow("label: its background") << "object C: TLabel\n    Color = clYellow\n  end\n"
                                           << QPalette::Window << true;
    // The order of the two properties must not matter: the colour applies once both are read.
    QTest::newRow("transparent label: its parent shows through")
        << "object C: TLabel\n    Color = clYellow\n    Transparent = True\n  end\n"
        << QPalette::Window << false;
    QTest::newRow("button: its face, not the ground under it")
        << "object C: TButton\n    Color = clYellow\n  end\n"
        << QPalette::Button << false;
}

void TestLoading::colorAsEachClassShowsIt()
{
    QFETCH(QString, object);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(bool, filled);
    TestForm form;
    // The form is white, so a yellow found on the control can only be the control's own colour and
    // not one handed down. Each object text ends in a line break, which keeps its `end` apart from
    // the form's.
    form.Load("object F: TTestForm\n  Color = clWhite\n  " + object + "end");
    // Fetched as a plain QWidget because the class differs from row to row, and palette and
    // filling belong to QWidget.
    auto* control = form.Get<QWidget>("C");
    QCOMPARE(control->palette().color(role), QColor(255, 255, 0));
    QCOMPARE(control->autoFillBackground(), filled);
    // The colour went into that role alone.
    const QPalette::ColorRole other =
        role == QPalette::Window ? QPalette::Button : QPalette::Window;
    QVERIFY(control->palette().color(other) != QColor(255, 255, 0));
}

// Checks the text colour and the background colour apart from each other, and both spellings of a
// colour. The number 16711680 is $FF0000 and must come out blue: the lowest byte is red and the
// highest of the three is blue, the reverse of the usual RGB order. Q stores clBlue too, but its
// ParentColor = True wins, so it shows the form's white.
void TestLoading::fontColorAndColor()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Color = clWhite\n"
              "  object L: TLabel\n    Caption = 'x'\n    Font.Color = clRed\n  end\n"
              "  object P: TPanel\n    Color = 16711680\n  end\n"
              "  object Q: TPanel\n    Color = clBlue\n    ParentColor = True\n  end\nend");
    QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
    auto* label = form.Get<formlib::TLabel>("L");
    // Active and Inactive are separate groups in a palette. Setting just one would make the text
    // change colour when the window loses the focus.
    QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(label->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(Qt::red));
    // Disabled, the text is grey as every disabled text is, not the font's colour.
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    // Guards the next comparison: if this desktop drew disabled text in red, a label that wrongly
    // took the font colour would pass it.
    QVERIFY(grey != QColor(Qt::red));
    QCOMPARE(label->palette().color(QPalette::Disabled, QPalette::WindowText), grey);
    QCOMPARE(form.Get<formlib::TPanel>("P")->palette().color(QPalette::Window), QColor(Qt::blue));
    QCOMPARE(form.Get<formlib::TPanel>("Q")->palette().color(QPalette::Window), QColor(Qt::white));
}

// A control's stored font or text colour that is what it inherits anyway stays inherited: it
// follows the form's when that changes, while one of its own stays.
void TestLoading::sameAsInheritedLeftToInheritance()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Font.Color = clRed\n  Font.Height = -11\n"
              "  object Same: TLabel\n    Caption = 'a'\n    Font.Color = clRed\n"
              "    Font.Height = -11\n    ParentFont = False\n  end\n"
              "  object SameButton: TButton\n    Font.Color = clRed\n    ParentFont = False\n"
              "  end\n"
              "  object Own: TLabel\n    Caption = 'b'\n    Font.Color = clBlue\n"
              "    Font.Height = -20\n    ParentFont = False\n  end\nend");
    // Starts from the form's present font and changes the size alone. The form is changed after
    // loading because only then does an inherited 11 differ from a stored 11: the first moves to
    // 15, the second would stay.
    QFont font = form.font();
    font.setPixelSize(15);
    form.setFont(font);
    QPalette palette = form.palette();
    // Both roles are needed, as a label draws its text with WindowText and a button with
    // ButtonText.
    palette.setColor(QPalette::WindowText, Qt::green);
    palette.setColor(QPalette::ButtonText, Qt::green);
    form.setPalette(palette);

    auto* same = form.Get<formlib::TLabel>("Same");
    QCOMPARE(same->font().pixelSize(), 15);
    QCOMPARE(same->palette().color(QPalette::WindowText), QColor(Qt::green));
    QCOMPARE(form.Get<formlib::TButton>("SameButton")->palette().color(QPalette::ButtonText),
             QColor(Qt::green));
    auto* own = form.Get<formlib::TLabel>("Own");
    // The control case: 20 pixels and blue differ from the form's 11 and red, so they are set on
    // the label itself and outlast both changes.
    QCOMPARE(own->font().pixelSize(), 20);
    QCOMPARE(own->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

// A stored font colour is the text of every kind of control, whatever it inherits for each kind:
// here from a desktop palette whose button text is not its window text.
void TestLoading::fontColorOverMixedTextColors()
{
    const QPalette desktop = QApplication::palette();
    // The palette belongs to the whole application, and fontColorAndColor reads it. The guard puts
    // it back even when a QCOMPARE fails, since that leaves the function at once. It holds a
    // reference to `desktop`, which must therefore be declared before it.
    const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
    QPalette mixed = desktop;
    // The disabled group is left as it was, because the checks below read the text of enabled
    // controls.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        mixed.setColor(group, QPalette::WindowText, Qt::black);
        mixed.setColor(group, QPalette::ButtonText, Qt::red);
    }
    // Must come before the form is made, so that its controls start from these colours. The label
    // inherits black text and stores red, the button inherits red and stores black. Each stored
    // colour equals what the other kind inherits, so a loader that compared with the wrong role
    // would take it for inherited and leave it out.
    QApplication::setPalette(mixed);
    TestForm form;
    form.Load("object F: TTestForm\n"
              "  object L: TLabel\n    Caption = 'a'\n    Font.Color = clRed\n  end\n"
              "  object B: TButton\n    Font.Color = clBlack\n  end\nend");
    QCOMPARE(form.Get<formlib::TLabel>("L")->palette().color(QPalette::WindowText),
             QColor(Qt::red));
    QCOMPARE(form.Get<formlib::TButton>("B")->palette().color(QPalette::ButtonText),
             QColor(Qt::black));
}

// Each style on its own, so that no style can stand in for another.
void TestLoading::fontStyles_data()
{
    QTest::addColumn<QString>("styles");
    QTest::addColumn<QList<bool>>("set"); // bold, italic, underline, strike-out
    QTest::newRow("none") << "[]" << QList<bool>{false, false, false, false};
    QTest::newRow("bold") << "[fsBold]" << QList<bool>{true, false, false, false};
    QTest::newRow("italic") << "[fsItalic]" << QList<bool>{false, true, false, false};
    QTest::newRow("underline") << "[fsUnderline]" << QList<bool>{false, false, true, false};
    QTest::newRow("strike-out") << "[fsStrikeOut]" << QList<bool>{false, false, false, true};
    // All four at once and in an order unlike that of the checks, so neither position nor the last
    // name read may decide the result.
    QTest::newRow("all, in another order")
        << "[fsStrikeOut, fsItalic, fsUnderline, fsBold]" << QList<bool>{true, true, true, true};
}

void TestLoading::fontStyles()
{
    QFETCH(QString, styles);
    QFETCH(QList<bool>, set);
    TestForm form;
    form.Load("object F: TTestForm\n  object L: TLabel\n    Font.Style = " + styles +
              "\n  end\nend");
    const QFont font = form.Get<formlib::TLabel>("L")->font();
    // The extra parentheses keep the braced list together: the preprocessor would otherwise split
    // QCOMPARE's arguments at the commas between the braces.
    QCOMPARE((QList<bool>{font.bold(), font.italic(), font.underline(), font.strikeOut()}), set);
}

// One row for each way a well-formed text can be refused. A row gives the line where the error
// must be placed, the property at fault or an empty text if the object itself is, and the start of
// the reason. An object's error belongs to the line of its `object`.
void TestLoading::brokenDefinitions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("reason");

    const QString head = "object Sample: TSample\n";
    QTest::newRow("misspelt property") << head + "  Font.Heigth = -11\nend" << 2 << "Font.Heigth"
                                       << "unknown property";
    QTest::newRow("property of another class")
        << head + "  object Label1: TLabel\n    ModalResult = 1\n  end\nend" << 3 << "ModalResult"
        << "unknown property";
    QTest::newRow("string for integer") << head + "  Left = '5'\nend" << 2 << "Left"
                                        << "expected an integer";
    // Too big even for 32 bits, yet it must give the same message as a value just past the limit,
    // not wrap round to some number that fits.
    QTest::newRow("integer too big") << head + "  Top = 99999999999\nend" << 2 << "Top"
                                     << "integer out of range (-32767 to 32767)";
    QTest::newRow("integer for string") << head + "  Caption = 12\nend" << 2 << "Caption"
                                        << "expected a string";
    QTest::newRow("not a boolean") << head + "  KeyPreview = Yes\nend" << 2 << "KeyPreview"
                                   << "expected True or False";
    // The value goes nowhere, but its type is still checked; valuesWithoutUseLoad shows the same
    // property accepted with False.
    QTest::newRow("not a boolean for a value not kept")
        << head + "  OldCreateOrder = No\nend" << 2 << "OldCreateOrder"
        << "expected True or False";
    QTest::newRow("integer for a character set")
        << head + "  Font.Charset = 204\nend" << 2 << "Font.Charset"
        << "expected an identifier";
    QTest::newRow("unknown enumeration value")
        << head + "  BorderStyle = bsNone\nend" << 2 << "BorderStyle"
        << "unknown value \"bsNone\"";
    QTest::newRow("unknown set element")
        << head + "  Font.Style = [fsBlink]\nend" << 2 << "Font.Style"
        << "unknown set element \"fsBlink\"";
    QTest::newRow("identifier for set") << head + "  Font.Style = fsBold\nend" << 2 << "Font.Style"
                                        << "expected a set";
    QTest::newRow("negative tab order")
        << head + "  object Label1: TLabel\n    TabOrder = -1\n  end\nend" << 3 << "TabOrder"
        << "integer out of range (0 to 32767)";
    QTest::newRow("unknown colour") << head + "  Color = clChartreuse\nend" << 2 << "Color"
                                    << "unknown colour";
    QTest::newRow("string for colour") << head + "  Color = 'clRed'\nend" << 2 << "Color"
                                       << "expected a colour";
    QTest::newRow("negative colour") << head + "  Color = -5\nend" << 2 << "Color"
                                     << "colour out of range";
    QTest::newRow("string for list")
        << head + "  object Label1: TLabel\n  end\n  object Group1: TRadioGroup\n"
                  "    Items.Strings = 'a'\n  end\nend"
        << 5 << "Items.Strings"
        << "expected a list of strings";
    QTest::newRow("item index out of range")
        << head + "  object Group1: TRadioGroup\n    ItemIndex = 2\n"
                  "    Items.Strings = ('a' 'b')\n  end\nend"
        << 3 << "ItemIndex"
        << "item index out of range";
    QTest::newRow("unknown class") << head + "  object Edit1: TEdit\n  end\nend" << 2 << ""
                                   << "unknown class \"TEdit\"";
    QTest::newRow("unknown member") << head + "  object Label9: TLabel\n  end\nend" << 2 << ""
                                    << "unknown member \"Label9\"";
    // The name fits a member, but the member is a TLabel pointer. It must be refused, as storing a
    // TButton there would leave a pointer of the wrong type.
    QTest::newRow("member of another class")
        << head + "  object Label1: TButton\n  end\nend" << 2 << ""
        << "member \"Label1\" is not of class TButton";
    QTest::newRow("array element beyond its size")
        << head + "  object Group3: TRadioGroup\n  end\nend" << 2 << ""
        << "unknown member \"Group3\"";
    QTest::newRow("array element zero")
        << head + "  object Group0: TRadioGroup\n  end\nend" << 2 << ""
        << "unknown member \"Group0\"";
    QTest::newRow("array name without a number")
        << head + "  object Group: TRadioGroup\n  end\nend" << 2 << ""
        << "unknown member \"Group\"";
    // A number is accepted in one spelling only. If 01 were read as 1, Group01 and Group1 would be
    // two names for the same element.
    QTest::newRow("array element with a leading zero")
        << head + "  object Group01: TRadioGroup\n  end\nend" << 2 << ""
        << "unknown member \"Group01\"";
    QTest::newRow("duplicate name")
        << head + "  object Label1: TLabel\n  end\n  object Label1: TLabel\n  end\nend" << 4 << ""
        << "duplicate name \"Label1\"";
    // Names are compared without regard to case, so `sample` clashes with the form Sample. The
    // message quotes the spelling of the object that is refused.
    QTest::newRow("control named as its form")
        << head + "  object sample: TLabel\n  end\nend" << 2 << ""
        << "duplicate name \"sample\"";
    QTest::newRow("member missing from the definition") << head + "end" << 1 << ""
                                                        << "member \"Label1\" has no object";
    // Every other member bound: one short of the count, wherever the missing one belongs.
    QTest::newRow("one member missing") << QString(sample::complete)
                                               .remove("  object Button1: TButton\n"
                                                       "    OnClick = ButtonClick\n  end\n")
                                        << 1 << ""
                                        << "member \"Button1\" has no object";
    // The text removed must match sample::complete exactly, spaces included. If it does not,
    // nothing is removed, the form loads and the row fails with "the definition loaded"; a change
    // to the sample has to be repeated here.
    QTest::newRow("first array element missing")
        << QString(sample::complete)
               .remove("      object Group1: TRadioGroup\n        ItemIndex = 1\n"
                       "        Items.Strings = (\n          'x'\n          'y')\n      end\n")
        << 1 << ""
        << "member \"Group1\" has no object";
    QTest::newRow("last array element missing")
        << QString(sample::complete).remove("      object Group2: TRadioGroup\n      end\n") << 1
        << ""
        << "member \"Group2\" has no object";
    QTest::newRow("unknown handler")
        << head + "  object Button1: TButton\n    OnClick = Button1Click\n  end\nend" << 3
        << "OnClick"
        << "unknown handler \"Button1Click\"";
    QTest::newRow("key handler for a click")
        << head + "  object Button1: TButton\n    OnClick = FormKeyDown\n  end\nend" << 3
        << "OnClick"
        << "handler \"FormKeyDown\" is of the wrong kind";
    QTest::newRow("click handler for a key")
        << head + "  OnKeyDown = ButtonClick\nend" << 2 << "OnKeyDown"
        << "handler \"ButtonClick\" is of the wrong kind";
    QTest::newRow("focus control naming no control")
        << head + "  object Label1: TLabel\n    FocusControl = Group9\n  end\nend" << 3
        << "FocusControl"
        << "no control \"Group9\" in this form";
    // Qt gives this name to the inner widget of its scroll areas. A search through all child
    // widgets could find such a one, so a name must count only if the definition made the control.
    QTest::newRow("focus control naming a part of Qt's own")
        << head + "  object Label1: TLabel\n    FocusControl = qt_scrollarea_viewport\n  end\nend"
        << 3 << "FocusControl"
        << "no control \"qt_scrollarea_viewport\"";
    QTest::newRow("string for focus control")
        << head + "  object Label1: TLabel\n    FocusControl = 'Button1'\n  end\nend" << 3
        << "FocusControl"
        << "expected an identifier";
    // FocusControl exists, but on TLabel and not on TButton. Properties are known by class, so the
    // reason is the same as for a misspelt name.
    QTest::newRow("focus control of a button")
        << head + "  object Button1: TButton\n    FocusControl = Label1\n  end\nend" << 3
        << "FocusControl"
        << "unknown property";
    QTest::newRow("integer for hint")
        << head + "  object Image1: TImage\n    Hint = 5\n  end\nend" << 3 << "Hint"
        << "expected a string";
    QTest::newRow("not a boolean for show hint")
        << head + "  object Image1: TImage\n    ShowHint = Yes\n  end\nend" << 3 << "ShowHint"
        << "expected True or False";
    QTest::newRow("tool tip of the form") << head + "  ShowHint = True\nend" << 2 << "ShowHint"
                                          << "unknown property";
    QTest::newRow("unknown page") << head +
                                         "  object Pages: TPageControl\n    ActivePage = Sheet7\n"
                                         "    object Sheet1: TTabSheet\n    end\n  end\nend"
                                  << 3 << "ActivePage"
                                  << "no page \"Sheet7\"";
    QTest::newRow("page outside a page control")
        << head + "  object Sheet1: TTabSheet\n  end\nend" << 2 << ""
        << "a TTabSheet belongs on a TPageControl";
    QTest::newRow("control directly on a page control")
        << head + "  object Pages: TPageControl\n    object Label1: TLabel\n    end\n  end\nend"
        << 3 << ""
        << "a TPageControl holds only TTabSheet pages";
    QTest::newRow("control inside a label")
        << head + "  object Label1: TLabel\n    object Button1: TButton\n    end\n  end\nend" << 3
        << ""
        << "a TLabel cannot hold controls";

    // Refused rather than ignored, so a form is not shown with another layout than the one stored.
    // MultiLine = False asks for nothing special and loads.
    QTest::newRow("tabs in several rows")
        << head + "  object Pages: TPageControl\n    MultiLine = True\n  end\nend" << 3
        << "MultiLine"
        << "tabs in several rows are not supported";
    QTest::newRow("two columns") << head +
                                        "  object Group1: TRadioGroup\n    Columns = 2\n  end\nend"
                                 << 3 << "Columns"
                                 << "only one column is supported";
    // Zero lies within the range for counts, so it passes that check and is stopped by the rule
    // for columns. Only 1 loads.
    QTest::newRow("no column") << head + "  object Group1: TRadioGroup\n    Columns = 0\n  end\nend"
                               << 3 << "Columns"
                               << "only one column is supported";

    // Picture.Data: a length byte, the graphic class, then the graphic's own stream.
    const auto pictureData = [&](const QByteArray& data) {
        // Writes the bytes as hexadecimal text between braces, the form in which a definition
        // holds binary data. With no bytes the braces stay empty, which is the row "no picture
        // data".
        return head + "  object Image1: TImage\n    Picture.Data = {\n      " +
               QString::fromLatin1(data.toHex().toUpper()) + "}\n  end\nend";
    };
    const auto picture = [&](const QByteArray& graphicClass, const QByteArray& stream) {
        // The class name is preceded by its length in one byte: "TJPEGImage" has ten letters, so
        // the data starts with the byte 10 and the graphic's stream begins at the twelfth byte.
        return pictureData(char(graphicClass.size()) + graphicClass + stream);
    };
    QTest::newRow("string for picture data")
        << head + "  object Image1: TImage\n    Picture.Data = 'x'\n  end\nend" << 3
        << "Picture.Data"
        << "expected binary data";
    QTest::newRow("no picture data") << pictureData({}) << 3 << "Picture.Data"
                                     << "truncated picture data";
    // The length byte promises ten letters and nine follow. The reader has to compare the length
    // with what is left before it takes the name, or it would read past the end.
    QTest::newRow("graphic class cut short")
        << pictureData(char(10) + QByteArray("TJPEGImag")) << 3 << "Picture.Data"
        << "truncated picture data";
    // The name is complete here and the stream after it is empty. That is no longer truncated data
    // but a picture that cannot be decoded, so the reason differs from the row before.
    QTest::newRow("graphic class without a stream")
        << picture("TJPEGImage", {}) << 3 << "Picture.Data"
        << "the JPEG stream does not decode";
    QTest::newRow("unknown graphic class")
        << picture("TBitmap", QByteArray::fromHex("424D00")) << 3 << "Picture.Data"
        << "unknown graphic class \"TBitmap\"";
    QTest::newRow("JPEG that does not decode")
        << picture("TJPEGImage", QByteArray::fromHex("FFD8FFE000104A464946")) << 3 << "Picture.Data"
        << "the JPEG stream does not decode";
}

void TestLoading::brokenDefinitions()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, property);
    QFETCH(QString, reason);

    TSample form;
    try {
        formlib::LoadForm(form, text, "TBROKEN");
    } catch (const formlib::EDefinitionError& e) {
        QCOMPARE(e.Definition(), QString("TBROKEN"));
        QCOMPARE(e.Line(), line);
        QCOMPARE(e.Property(), property);
        // Compared by its beginning, so a row may leave out the tail of a message; the row for
        // Qt's own viewport does so. A row with too short a reason would accept more than it means
        // to.
        QVERIFY2(e.Reason().startsWith(reason), qPrintable(e.Reason()));
        const QString what = QString::fromStdString(e.what());
        // The full message must name the definition and line by itself, and the property when
        // there is one, since what() may be all that a log or dialog shows.
        QVERIFY(what.startsWith(QString("TBROKEN, line %1").arg(line)));
        if (!property.isEmpty())
            QVERIFY2(what.contains(QString("property \"%1\": ").arg(property)), qPrintable(what));
        // The one way to pass. A load without an error runs on to QFAIL below.
        return;
    }
    QFAIL("the definition loaded");
}

// Integers at and beyond what each use allows, near the int limits among them: each stops with
// a located error before it reaches Qt (no overflow, no negated minimum).
void TestLoading::hostileIntegers_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    // Kept as text and pasted into the definition, since values such as 4294967295 do not fit an
    // int and the loader itself must be the one to read them.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");

    // Not a control class but a mark: hostileIntegers puts the property on the form itself when it
    // finds this name.
    const QString form = "TTestForm";
    const QString position = "integer out of range (-32767 to 32767)";
    // Sizes stop at what a screen can show; orders and counts at the 16-bit coordinates.
    const QString size = "integer out of range (0 to 8192)";
    const QString count = "integer out of range (0 to 32767)";
    const QString font = "integer out of range (-1000 to 1000)";
    const struct {
        const char* name;
        QString object;
        const char* property;
        const char* value;
        QString reason;
    } rows[] = {
        {"font height of the int minimum", form, "Font.Height", "-2147483648", font},
        {"font height of the int maximum", "TLabel", "Font.Height", "2147483647", font},
        {"font height one past the limit", "TButton", "Font.Height", "-1001", font},
        {"form left of the int minimum", form, "Left", "-2147483648", position},
        {"form top of the int maximum", form, "Top", "2147483647", position},
        {"form width of the int maximum", form, "Width", "2147483647", size},
        {"form height negative", form, "Height", "-1", size},
        {"client width one past the limit", form, "ClientWidth", "8193", size},
        {"client height at the 16-bit limit", form, "ClientHeight", "32767", size},
        {"client height of the int minimum", form, "ClientHeight", "-2147483648", size},
        {"control left of the int minimum", "TButton", "Left", "-2147483648", position},
        {"control top one past the limit", "TLabel", "Top", "-32768", position},
        {"control width of the int maximum", "TPanel", "Width", "2147483647", size},
        {"control height past the int", "TRadioGroup", "Height", "2147483648", size},
        {"control width one past the limit", "TImage", "Width", "8193", size},
        {"border width of the int maximum", "TPanel", "BorderWidth", "2147483647", size},
        {"border width negative", "TPanel", "BorderWidth", "-1", size},
        {"tab order of the uint maximum", "TButton", "TabOrder", "4294967295", count},
        {"tab order one past the limit", "TLabel", "TabOrder", "32768", count},
        {"modal result negative", "TButton", "ModalResult", "-1",
         "integer out of range (0 to 255)"},
        {"modal result of the int maximum", "TButton", "ModalResult", "2147483647",
         "integer out of range (0 to 255)"},
        {"modal result one past the limit", "TButton", "ModalResult", "256",
         "integer out of range (0 to 255)"},
        {"item index of the int minimum", "TRadioGroup", "ItemIndex", "-2147483648",
         "integer out of range (-1 to 32767)"},
        {"columns past the int", "TRadioGroup", "Columns", "2147483648", count},
        {"colour of all bits", "TPanel", "Color", "$FFFFFFFF", "colour out of range"},
        {"colour one past white", "TPanel", "Color", "$1000000", "colour out of range"},
        {"font colour of the int minimum", "TLabel", "Font.Color", "-2147483648",
         "colour out of range"},
        {"pixels per inch past the int", form, "PixelsPerInch", "2147483648", position},
    };
    // Rows come in two sorts: values at the ends of int, which could overflow in later arithmetic,
    // and values one past a limit, such as 8193 for a size, which pin down the limit itself. A
    // changed limit needs a change here and in integersAtTheirLimitsLoad.
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.object << row.property << row.value << row.reason;
}

void TestLoading::hostileIntegers()
{
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(QString, value);
    QFETCH(QString, reason);

    const QString setting = QString("%1 = %2\n").arg(property, value);
    const QString text =
        object == "TTestForm"
            ? "object F: TTestForm\n  Caption = 'x'\n  " + setting + "end"
            : "object F: TTestForm\n  object C: " + object + "\n    " + setting + "  end\nend";
    TestForm form;
    try {
        form.Load(text);
    } catch (const formlib::EDefinitionError& e) {
        QCOMPARE(e.Definition(), QString("TTESTFORM"));
        QCOMPARE(e.Line(), 3);
        QCOMPARE(e.Property(), property);
        // The whole reason is compared here, not just its start, so the two bounds named in the
        // message are tested too.
        QCOMPARE(e.Reason(), reason);
        return;
    }
    QFAIL("the definition loaded");
}

// The other side of hostileIntegers: the last values allowed must load and arrive unchanged.
// Together they catch a limit that is off by one in either direction, as with 32767 accepted here
// and 32768 refused there.
void TestLoading::integersAtTheirLimitsLoad()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Left = -32767\n  Top = 32767\n  ClientWidth = 8192\n"
              "  ClientHeight = 8192\n  Font.Height = -1000\n"
              "  object P: TPanel\n    Width = 8192\n    BorderWidth = 8192\n"
              "    Color = $FFFFFF\n  end\n"
              "  object L: TLabel\n    Font.Color = 0\n    Color = 0\n  end\n"
              "  object B: TButton\n    Font.Height = 1000\n    ModalResult = 255\n"
              "    TabOrder = 32767\n  end\nend");
    QCOMPARE(form.pos(), QPoint(-32767, 32767));
    QCOMPARE(form.size(), QSize(8192, 8192));
    QCOMPARE(form.font().pixelSize(), 1000);
    QCOMPARE(form.Get<formlib::TPanel>("P")->BorderWidth(), 8192);
    QCOMPARE(form.Get<formlib::TPanel>("P")->width(), 8192);
    QCOMPARE(form.Get<formlib::TButton>("B")->ModalResult(), 255);
    QCOMPARE(form.Get<formlib::TButton>("B")->TabOrder(), 32767);
    // $FFFFFF is the greatest colour, as $1000000 is refused. All three bytes are equal, so their
    // order plays no part.
    QCOMPARE(form.Get<formlib::TPanel>("P")->palette().color(QPalette::Window), QColor(Qt::white));
    const QPalette label = form.Get<formlib::TLabel>("L")->palette();
    // Zero is a real colour, black, and must not be taken for a colour that was not stored.
    QCOMPARE(label.color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(label.color(QPalette::Window), QColor(Qt::black));
}

// A negative height is the character height in pixels, a positive one taken as the same; 0 keeps
// what the control inherits. None of them gives Qt a size it refuses with a warning.
void TestLoading::fontHeights_data()
{
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("pixels");
    QTest::newRow("negative") << "-20" << 20;
    QTest::newRow("one pixel") << "-1" << 1;
    QTest::newRow("positive") << "20" << 20;
    QTest::newRow("positive, one pixel") << "1" << 1;
    // The label stores 0 and must show the 11 pixels of the form, whose Font.Height is -11.
    QTest::newRow("zero: the form's") << "0" << 11;
}

void TestLoading::fontHeights()
{
    QFETCH(QString, height);
    QFETCH(int, pixels);
    // Turns a Qt warning that starts with QFont into a failure of the row. It has to stand before
    // the load, as it acts on messages that come after it.
    QTest::failOnWarning(QRegularExpression("^QFont"));
    TestForm form;
    form.Load("object F: TTestForm\n  Font.Height = -11\n"
              "  object L: TLabel\n    Caption = 'x'\n    Font.Height = " +
              height + "\n    ParentFont = False\n  end\nend");
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(form.Get<formlib::TLabel>("L")->font().pixelSize(), pixels);
}

// What the layer reads only to check it, or allows only in the one way it supports, loads and
// leaves the controls as they are without it.
void TestLoading::valuesWithoutUseLoad()
{
    TestForm form;
    // MultiLine = False and Columns = 1 are the accepted values of properties that
    // brokenDefinitions refuses with others. The page's place and size are read as well, although
    // the page control decides them.
    form.Load("object F: TTestForm\n  PixelsPerInch = 96\n  TextHeight = 13\n"
              "  OldCreateOrder = False\n  Font.Charset = DEFAULT_CHARSET\n"
              "  object PC: TPageControl\n    MultiLine = False\n"
              "    object A: TTabSheet\n      Left = 4\n      Top = 24\n      Width = 192\n"
              "      Height = 122\n    end\n  end\n"
              "  object G: TRadioGroup\n    Columns = 1\n    ItemIndex = -1\n"
              "    Items.Strings = ('a' 'b')\n  end\nend");
    QCOMPARE(form.Get<formlib::TPageControl>("PC")->PageCount(), 1);
    auto* group = form.Get<formlib::TRadioGroup>("G");
    QCOMPARE(group->Items(), QStringList({"a", "b"}));
    // The stored -1 is the lowest index allowed and means no selection. Adding the two strings
    // must not select the first of them.
    QCOMPARE(group->ItemIndex(), -1);
}

// A page's stored place and size are its page control's to give: a page the control has not
// shown yet sits where one stored without them sits.
void TestLoading::pagesPlacedByTheirControl()
{
    TestForm form;
    // Shown is the active page, so neither Placed nor Plain has been laid out by being shown. The
    // stored 99, 77, 5 and 6 are unlikely to be where a page would sit by itself, so they would
    // stand out if they were applied.
    form.Load("object F: TTestForm\n"
              "  object PC: TPageControl\n    Width = 200\n    Height = 150\n"
              "    ActivePage = Shown\n"
              "    object Shown: TTabSheet\n    end\n"
              "    object Placed: TTabSheet\n      Left = 99\n      Top = 77\n      Width = 5\n"
              "      Height = 6\n    end\n"
              "    object Plain: TTabSheet\n    end\n  end\nend");
    // Compared with a page stored without a place instead of with fixed numbers, because where a
    // hidden page sits is up to Qt and the style.
    QCOMPARE(form.Get<formlib::TTabSheet>("Placed")->geometry(),
             form.Get<formlib::TTabSheet>("Plain")->geometry());
}

// Property names, enumeration and set names, True and False and the names of other controls
// are read in any case, as the classic reader reads them.
void TestLoading::namesAndValuesInAnyCase()
{
    TestForm form;
    form.Load("object F: TTestForm\n  clientwidth = 320\n  BORDERSTYLE = BSDIALOG\n"
              "  keypreview = TRUE\n"
              "  object L: TLabel\n    CAPTION = 'x'\n    font.height = -20\n"
              "    FONT.STYLE = [FSBOLD]\n    focuscontrol = g\n  end\n"
              "  object G: TRadioGroup\n    ITEMS.STRINGS = ('a' 'b')\n    itemindex = 1\n"
              "    visible = false\n  end\nend");
    QCOMPARE(form.ClientWidth(), 320);
    QCOMPARE(form.BorderStyle(), formlib::FormFrame::TBorderStyle::bsDialog);
    QVERIFY(form.KeyPreview());
    auto* label = form.Get<formlib::TLabel>("L");
    QCOMPARE(label->Caption(), QString("x"));
    QCOMPARE(label->font().pixelSize(), 20);
    QVERIFY(label->font().bold());
    auto* group = form.Get<formlib::TRadioGroup>("G");
    // The label names `g` before the object G is made. The name must be kept until all controls
    // exist and then be matched without regard to case.
    QCOMPARE(label->FocusControl(), group);
    QCOMPARE(group->Items(), QStringList({"a", "b"}));
    QCOMPARE(group->ItemIndex(), 1);
    // Asks isHidden and not isVisible: the form is never shown, so isVisible would be false for
    // any control in it, stored as hidden or not.
    QVERIFY(group->isHidden());
}

// Makes the main function, with the application object that must exist before a form or other
// widget is built. The two slots defined further down run as well, since the class declares them.
QTEST_MAIN(TestLoading)
// Plain ASCII names fold by a quick way of their own, every other name as Qt folds it.
void TestLoading::namesFoldAsQtFoldsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("ASCII in mixed case") << "RadioGroup12";
    // The signs @ and [ stand directly before A and after Z, ` and { directly before a and after
    // z. A range check that is off by one would change them, turning @ into ` or [ into { by the
    // same step of 32 that turns A into a.
    QTest::newRow("ASCII at the ends of the letters") << "AZaz@[`{_09";
    QTest::newRow("empty") << "";
    QTest::newRow("Cyrillic") << QString::fromUtf8("Кнопка1");
    QTest::newRow("Cyrillic only") << QString::fromUtf8("Кнопка");
    // The first five letters suit the quick way and the last does not, so it must be left partway
    // with the whole name still folded correctly.
    QTest::newRow("ASCII, then not") << QString::fromUtf8("LabelЖ");
    // The Kelvin sign is outside ASCII but folds to a plain k, so the result is "k1". A name with
    // such a sign cannot be passed through unchanged just because it holds no ASCII capital.
    QTest::newRow("a sign that folds to an ASCII letter") << QString::fromUtf8("\u212A1");
    QTest::newRow("a letter whose capital is two") << QString::fromUtf8("STRAßE");
}

void TestLoading::namesFoldAsQtFoldsThem()
{
    QFETCH(QString, name);
    // Qt's own folding is the measure, so no row has to state a result. The two must agree for all
    // names, or two spellings of one name could be taken for different controls.
    QCOMPARE(formlib::CaseFoldedName(name), name.toCaseFolded());
}

#include "tst_loading.moc"
