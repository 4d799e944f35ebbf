// SPDX-License-Identifier: GPL-3.0-or-later
// The forms and controls as screen readers get them through Qt's accessibility interfaces:
// forms as windows or dialogs described by their hint and free texts, panel captions as text,
// pictures described by their Hint, a label's FocusControl named by its caption, pages as the
// tabs of their strip, choices with their place.
#include "formlib/controls/accessiblecontrols.h"
#include "formlib/controls/tbutton.h"
#include "formlib/controls/timage.h"
#include "formlib/controls/tlabel.h"
#include "formlib/controls/tpagecontrol.h"
#include "formlib/controls/tpanel.h"
#include "formlib/controls/tradiogroup.h"
#include "formlib/controls/ttabsheet.h"
#include "formlib/form/accessibleform.h"
#include "testform.h"

#include <QAccessible>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QtTest>

namespace {

// Qt makes the interface on the first query and keeps it for the object, so callers must not
// delete what they get. The assertion stops a debug build on a null result; the tests use the
// pointer without a check of their own, so the object passed must be one Qt has an interface for.
QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(face);
    return face;
}

// The text is asked for again on every call, so a test can change a caption and call this a second
// time to see whether the name has followed.
QString Name(QObject* object)
{
    return Accessible(object)->text(QAccessible::Name);
}

} // namespace

// Each test, and each data row, loads its own form from a definition text and drops it on return,
// so no control passes from one test to the next. What they share is the set of interfaces
// installed in initTestCase. The slots ending in _data fill the rows for the slot of the same name
// without that ending.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    // The application installs them as it starts; these tests make their forms without it.
    void initTestCase()
    {
        // Qt Test runs initTestCase before the other slots, so both calls come before any
        // interface is asked for. The order matters because Qt keeps the interface it first made
        // for an object: one made earlier would stay as it was.
        formlib::InstallAccessibleControls();
        formlib::InstallAccessibleForms();
    }
    void formRole_data();
    void formRole();
    void modalFormIsDialog();
    void panel_data();
    void panel();
    void panelNameFollowsCaption();
    void picture();
    void hint_data();
    void hint();
    void focusControl_data();
    void focusControl();
    void focusControlFollowsCaption();
    void pagesNamedAfterTabs();
    void pagesAreTheTabs();
    void emptyStrip();
    void pageDescription_data();
    void pageDescription();
    void pageName_data();
    void pageName();
    void tabsWhereTheyShow_data();
    void tabsWhereTheyShow();
    void oneFocusedObject_data();
    void oneFocusedObject();
    void pageTabTakesNoFocus();
    void groupSummary_data();
    void groupSummary();
    void groupName_data();
    void groupName();
    void spokenName_data();
    void spokenName();
    void helpIsTheDescription_data();
    void helpIsTheDescription();
    void choicePlace_data();
    void choicePlace();
    void screenReaderFocusesChoice();
    void formDescription_data();
    void formDescription();
};

void TestAccessibility::formRole_data()
{
    // The properties are pasted into the definition after the first line's indentation. A row with
    // a second property therefore brings its own line break and two spaces, as the dialog row does
    // before BorderStyle.
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("sizeable") << "Caption = 'Main'" << QAccessible::Window << "Main";
    QTest::newRow("dialog frame") << "Caption = 'Ask'\n  BorderStyle = bsDialog"
                                  << QAccessible::Dialog << "Ask";
    // In a window title Qt treats [*] as the place of its "modified" mark and does not show it as
    // written. The name must come from the caption as stored, so all three characters have to
    // survive.
    QTest::newRow("placeholder shown as stored")
        << "Caption = 'a [*] b'" << QAccessible::Window << "a [*] b";
}

void TestAccessibility::formRole()
{
    QFETCH(QString, properties);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    TestForm form;
    form.Load("object F: TTestForm\n  " + properties + "\nend");
    QCOMPARE(Accessible(&form)->role(), role);
    QCOMPARE(Name(&form), name);
}

void TestAccessibility::modalFormIsDialog()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Caption = 'Results'\nend");
    QAccessible::Role shown = QAccessible::NoRole;
    // ShowModal does not return until the form closes, so the step is queued first and runs inside
    // the modal loop. It only stores the role: a failing QCOMPARE in here would return from the
    // lambda before Close, and the loop would go on.
    QTimer::singleShot(0, &form, [&] {
        shown = Accessible(&form)->role();
        form.Close();
    });
    form.ShowModal();
    QCOMPARE(shown, QAccessible::Dialog);
    // The definition sets no dialog frame, so the Dialog role came from the form being modal and
    // must be gone once ShowModal has returned. A role fixed when the interface was made would
    // fail one of these two checks.
    QCOMPARE(Accessible(&form)->role(), QAccessible::Window);
}

void TestAccessibility::panel_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QAccessible::Role>("role");
    // The caption alone decides the role. With text the panel is read as static text; with an
    // empty caption it is a plain pane, and its name is expected to be empty too.
    QTest::newRow("with a caption") << "School No. 3" << QAccessible::StaticText;
    QTest::newRow("without") << "" << QAccessible::Pane;
}

void TestAccessibility::panel()
{
    QFETCH(QString, caption);
    QFETCH(QAccessible::Role, role);
    TestForm form;
    form.Load("object F: TTestForm\n  object P: TPanel\n    Caption = '" + caption +
              "'\n    object Inner: TButton\n    end\n  end\nend");
    auto* panel = form.Get<formlib::TPanel>("P");
    QCOMPARE(Accessible(panel)->role(), role);
    QCOMPARE(Name(panel), caption);
    // The caption is its name only, not its description as well.
    QCOMPARE(Accessible(panel)->text(QAccessible::Description), QString());
    // Its controls stay inside it in the tree.
    QCOMPARE(Accessible(panel)->childCount(), 1);
    // The child is the button's own widget. Being read as static text must not make the panel a
    // leaf, or the controls on it would drop out of the tree.
    QCOMPARE(Accessible(panel)->child(0)->object(), form.Get<formlib::TButton>("Inner"));
}

void TestAccessibility::panelNameFollowsCaption()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object P: TPanel\n    Caption = 'Before'\n  end\nend");
    auto* panel = form.Get<formlib::TPanel>("P");
    // The name is read once before the change so that the interface already exists when the
    // caption is replaced. A name copied when the interface was made would still say Before in the
    // second check.
    QCOMPARE(Name(panel), QString("Before"));
    panel->SetCaption("After");
    QCOMPARE(Name(panel), QString("After"));
}

void TestAccessibility::picture()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Left = 100\n  Top = 80\n  object Image1: TImage\n"
              "    Left = 30\n    Top = 20\n    Hint = 'An atom'\n  end\nend");
    form.Show();
    // The place on the screen is known only once the window is up, so the wait comes before the
    // positions are compared.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* control = form.Get<formlib::TImage>("Image1");
    QAccessibleInterface* image = Accessible(control);
    QCOMPARE(image->role(), QAccessible::Graphic);
    QCOMPARE(image->text(QAccessible::Description), QString("An atom"));
    QVERIFY(image->imageInterface());
    QCOMPARE(image->imageInterface()->imageDescription(), QString("An atom"));
    // Its place on the screen is the control's own corner, wherever the window manager put
    // the form.
    QCOMPARE(image->imageInterface()->imagePosition(),
             form.mapToGlobal(QPoint(0, 0)) + QPoint(30, 20));
}

void TestAccessibility::hint_data()
{
    // There is no column for the description, because each row expects the same one, Atom. The
    // rows differ in whether ShowHint also turns the hint into a tool tip.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("picture, hint only") << "TImage"
                                        << "Hint = 'Atom'"
                                        << "";
    QTest::newRow("button, hint only") << "TButton"
                                       << "Hint = 'Atom'"
                                       << "";
    QTest::newRow("panel, hint shown") << "TPanel"
                                       << "Hint = 'Atom'\n    ShowHint = True"
                                       << "Atom";
    // Here ShowHint comes before there is any hint text. The tool tip still has to be filled in
    // when the text arrives, so neither property may count on being loaded second.
    QTest::newRow("shown, hint stored after") << "TLabel"
                                              << "ShowHint = True\n    Hint = 'Atom'"
                                              << "Atom";
    QTest::newRow("not shown") << "TButton"
                               << "Hint = 'Atom'\n    ShowHint = False"
                               << "";
}

// The hint is a control's description for screen readers; a tool tip only with ShowHint.
void TestAccessibility::hint()
{
    QFETCH(QString, className);
    QFETCH(QString, properties);
    QFETCH(QString, toolTip);
    TestForm form;
    form.Load("object F: TTestForm\n  object C: " + className + "\n    " + properties +
              "\n  end\nend");
    // The class differs from row to row, so the control is fetched as a plain QWidget, which is
    // enough for its tool tip and its interface.
    auto* control = form.Get<QWidget>("C");
    QCOMPARE(Accessible(control)->text(QAccessible::Description), QString("Atom"));
    QCOMPARE(control->toolTip(), toolTip);
}

void TestAccessibility::focusControl_data()
{
    // In the definition texts %1 is the name the label uses for its group. It is filled on the
    // label text alone, before the pieces are joined, so each row can choose the order of the
    // pieces and the spelling of the name.
    QTest::addColumn<QString>("definition");
    // The group may be stored before or after its label, and named in any case.
    const QString label = "  object Question: TLabel\n    Caption = 'Symbol of potassium:'\n"
                          "    FocusControl = %1\n  end\n";
    const QString group = "  object Group: TRadioGroup\n    Caption = 'Answers'\n"
                          "    Items.Strings = ('K' 'Ca')\n  end\n";
    const QString head = "object F: TTestForm\n";
    QTest::newRow("group after") << head + label.arg("Group") + group + "end";
    QTest::newRow("group before") << head + group + label.arg("Group") + "end";
    QTest::newRow("other case") << head + label.arg("gROUP") + group + "end";
    // The label stays on the form while the group lies two levels down, on a page. The link must
    // therefore be looked up by name across the whole form, not among the label's neighbours.
    QTest::newRow("group on a page")
        << head + label.arg("Group") +
               "  object Pages: TPageControl\n    object Sheet: TTabSheet\n  " + group +
               "    end\n  end\nend";
}

// The labelled group is called by the question and the label says it labels the group; the
// choices inside keep their own names and are not labelled by the group again.
void TestAccessibility::focusControl()
{
    QFETCH(QString, definition);
    TestForm form;
    form.Load(definition);
    auto* group = form.Get<formlib::TRadioGroup>("Group");
    auto* question = form.Get<formlib::TLabel>("Question");
    QCOMPARE(question->FocusControl(), group);
    // Then its caption and choices, which the screen shows with the question.
    QCOMPARE(Name(group), QString("Symbol of potassium: Answers: K, Ca"));
    // The longer name exists for screen readers alone; the group's own Caption must stay as the
    // definition has it, since that is what is drawn.
    QCOMPARE(group->Caption(), QString("Answers"));
    // In a Labelled relation the first of the pair is the object being labelled. The question must
    // have exactly one such pair, and it must lead to the group.
    const auto labelled = Accessible(question)->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.first().first->object(), group);
    for (int i = 0; i < group->ItemCount(); ++i) {
        QAccessibleInterface* choice = Accessible(group->ItemButton(i));
        QCOMPARE(choice->text(QAccessible::Name), group->Items().at(i));
        QVERIFY(choice->relations(QAccessible::Label).isEmpty());
        // The choice's parent is checked as the group itself, so a reader that lands on a choice
        // and goes one step up reaches the object that carries the question.
        QCOMPARE(choice->parent()->object(), group);
    }
}

void TestAccessibility::focusControlFollowsCaption()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object Question: TLabel\n    Caption = 'One'\n"
              "    FocusControl = Group\n  end\n  object Group: TRadioGroup\n"
              "    Caption = 'Answers'\n  end\n  object Other: TRadioGroup\n"
              "    Caption = 'Others'\n  end\nend");
    auto* label = form.Get<formlib::TLabel>("Question");
    auto* group = form.Get<formlib::TRadioGroup>("Group");
    auto* other = form.Get<formlib::TRadioGroup>("Other");
    label->SetCaption("Two");
    // The group has no items here, so its name is the label's caption, a space and its own
    // caption, with no colon or list after it. With items the same join gives "Symbol of
    // potassium: Answers: K, Ca" in the test above.
    QCOMPARE(Name(group), QString("Two Answers"));
    // Named by another label, the group goes back to its own caption.
    label->SetFocusControl(other);
    // Moving the link has two effects, and both are checked: the new group takes on the question,
    // and the old one must let go of it rather than keep the last name it was given.
    QCOMPARE(Name(other), QString("Two Others"));
    QCOMPARE(Name(group), QString("Answers"));
}

void TestAccessibility::pagesNamedAfterTabs()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object Pages: TPageControl\n"
              "    object Sheet1: TTabSheet\n      Caption = 'Q 1'\n    end\n"
              "    object Sheet2: TTabSheet\n      Caption = 'Q 2'\n    end\n  end\nend");
    auto* pages = form.Get<formlib::TPageControl>("Pages");
    QAccessibleInterface* tabs = Accessible(pages->tabBar());
    for (int i = 0; i < pages->PageCount(); ++i)
        QCOMPARE(Name(pages->Pages(i)), tabs->child(i)->text(QAccessible::Name));
    QCOMPARE(Name(pages->Pages(1)), QString("Q 2"));

    // The caption is changed after both names have been read. The page and its tab must then give
    // the new text through the interfaces already in use, since a screen reader holds on to them
    // as well.
    pages->Pages(1)->SetCaption("Question 2");
    QCOMPARE(Name(pages->Pages(1)), QString("Question 2"));
    QCOMPARE(tabs->child(1)->text(QAccessible::Name), QString("Question 2"));
}

// The pages are the tabs of their page control's strip, under which their controls sit, and
// the strip says the page in front; the focus on the strip is on the front page's tab.
void TestAccessibility::pagesAreTheTabs()
{
    TestForm form;
    // ActivePage names Sheet2 before the text has reached that page, so the name can be resolved
    // only later. With the second page in front, index 1 is the selected tab in the checks below.
    form.Load("object F: TTestForm\n  object Pages: TPageControl\n    Width = 300\n"
              "    Height = 200\n    ActivePage = Sheet2\n"
              "    object Sheet1: TTabSheet\n      Caption = 'Q 1'\n    end\n"
              "    object Sheet2: TTabSheet\n      Caption = 'Q 2'\n      Hint = 'Second'\n"
              "      object Button: TButton\n      end\n    end\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* pages = form.Get<formlib::TPageControl>("Pages");
    QAccessibleInterface* control = Accessible(pages);
    QAccessibleInterface* strip = Accessible(pages->tabBar());
    // The strip is the page control's only child, and the pages are reached through the strip. If
    // the control listed its pages as well, a reader would meet each of them twice.
    QCOMPARE(control->childCount(), 1);
    QCOMPARE(control->child(0)->object(), pages->tabBar());
    QCOMPARE(control->indexOfChild(strip), 0);
    // The button is on a page, so it lies deeper than a direct child, and the answer is -1. A null
    // interface gives -1 as well.
    QCOMPARE(control->indexOfChild(Accessible(form.Get<formlib::TButton>("Button"))), -1);
    QCOMPARE(control->indexOfChild(nullptr), -1);
    // The page control's other parts keep Qt's own faces.
    auto* stack = pages->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(stack);
    // The stack of pages is no child of the control in the tree, yet it can still be asked for
    // directly. It must then answer as Qt's ordinary layered pane, not be taken for another page
    // control.
    QCOMPARE(Accessible(stack)->role(), QAccessible::LayeredPane);
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    QCOMPARE(strip->text(QAccessible::Name), QString("Q 2"));
    QCOMPARE(strip->text(QAccessible::Description), QString("Second"));
    for (int i = 0; i < pages->PageCount(); ++i) {
        QAccessibleInterface* tab = strip->child(i);
        // A tab's object is the page widget, not the tab bar. That is what makes the page and its
        // tab one thing to a screen reader, with one name, one hint and the page's controls below
        // it.
        QCOMPARE(tab->object(), pages->Pages(i));
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->parent()->object(), pages->tabBar());
        // Going down by index, up by parent and back by indexOfChild must all agree, or a reader
        // walking the tree would lose its place.
        QCOMPARE(strip->indexOfChild(tab), i);
        // Behind or in front, a page's tab shows; only the front one is selected.
        QVERIFY(!tab->state().invisible);
        QVERIFY(!tab->state().offscreen);
        QVERIFY(tab->state().selectable);
        QVERIFY(!tab->state().focusable);
        // The state's flags are bit-fields of an integer type, so the cast gives QCOMPARE two
        // values of type bool. Index 1 is Sheet2, the page put in front by the definition.
        QCOMPARE(bool(tab->state().selected), i == 1);
    }
    // Qt's scroll arrows are hidden while every tab fits.
    QCOMPARE(strip->childCount(), pages->PageCount());
    // An index one past the end gives null rather than an interface. With two pages and no arrows,
    // that is index 2.
    QCOMPARE(strip->child(strip->childCount()), nullptr);
    QAccessibleInterface* button = Accessible(form.Get<formlib::TButton>("Button"));
    QCOMPARE(button->parent()->object(), pages->Pages(1));
    // Nothing else is one of the strip's children: not a control, not another strip's page.
    TestForm other;
    other.Load("object G: TTestForm\n  object Pages: TPageControl\n"
               "    object Sheet: TTabSheet\n    end\n  end\nend");
    // The foreign page is the first in its own strip, so a lookup that went by its position alone
    // would answer 0 here. The strip must also see that the page belongs to another page control.
    QCOMPARE(strip->indexOfChild(Accessible(other.Get<formlib::TTabSheet>("Sheet"))), -1);
    QCOMPARE(strip->indexOfChild(button), -1);
    QCOMPARE(strip->indexOfChild(nullptr), -1);

    // With two pages and the second in front, the step leads to the first. The strip's interface
    // was taken before the change and must now speak for the new front page.
    pages->SelectNextPage(true);
    QCOMPARE(strip->text(QAccessible::Name), QString("Q 1"));
    // The front page gives the strip its name and description, not its other texts.
    QCOMPARE(strip->text(QAccessible::Value), QString());
    // A hidden page control hides its tabs.
    pages->hide();
    // The page control is hidden while its window stays up, so the tab's state has to follow
    // whether the strip itself can be seen, not just whether the window can.
    QVERIFY(strip->child(0)->state().invisible);
    QVERIFY(strip->child(0)->state().offscreen);
}

// A strip with no page in front has its own texts.
void TestAccessibility::emptyStrip()
{
    // With no pages there is no front page to take a name from, and the strip has to cope with
    // that: the name is empty.
    TestForm form;
    form.Load("object F: TTestForm\n  object Pages: TPageControl\n  end\nend");
    QAccessibleInterface* strip = Accessible(form.Get<formlib::TPageControl>("Pages")->tabBar());
    QCOMPARE(strip->text(QAccessible::Name), QString());
}

void TestAccessibility::pageDescription_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("description");
    // %1 is the label's name, %2 its caption and %3 any further property lines. %3 stands directly
    // before the closing end, so what is put there needs its own indentation and line break, and
    // an empty string leaves no blank line.
    const QString label = "      object %1: TLabel\n        Caption = '%2'\n%3      end\n";
    QTest::newRow("its labels, one a line")
        << label.arg("A", "Question one", "") + label.arg("B", "Mind the units", "")
        << "Question one\nMind the units";
    // A label tied to a control still counts towards the page's text. The group has neither a
    // caption nor choices here, so it adds nothing and the description is the question alone.
    QTest::newRow("a label for a control too")
        << label.arg("A", "Question", "        FocusControl = Group\n") +
               "      object Group: TRadioGroup\n      end\n"
        << "Question";
    // The form is never shown in this test, so no label is on the screen at all. Shown is still
    // expected and Hidden is not, which means the choice goes by each label's own Visible
    // property.
    QTest::newRow("not a hidden label")
        << label.arg("A", "Shown", "") + label.arg("B", "Hidden", "        Visible = False\n")
        << "Shown";
    // A page's hint takes the place of its labels instead of being put before them, so Shown is
    // missing here. For a dialog form the two are joined, as the formDescription rows have it.
    QTest::newRow("its hint first")
        << "      Hint = 'About atoms'\n" + label.arg("A", "Shown", "") << "About atoms";
    QTest::newRow("nothing") << ""
                             << "";
}

// A page is described by its hint, or else by what its labels say.
void TestAccessibility::pageDescription()
{
    QFETCH(QString, page);
    QFETCH(QString, description);
    TestForm form;
    form.Load("object F: TTestForm\n  object Pages: TPageControl\n"
              "    object Sheet: TTabSheet\n      Caption = 'Q 1'\n" +
              page + "    end\n  end\nend");
    QCOMPARE(Accessible(form.Get<formlib::TTabSheet>("Sheet"))->text(QAccessible::Description),
             description);
}

void TestAccessibility::pageName_data()
{
    // A place hint carries its own quotes because it is pasted in as the property's value. An
    // empty string in this column or the next leaves that property out of the definition
    // altogether.
    QTest::addColumn<QString>("placeHint");
    QTest::addColumn<QString>("spokenName");
    QTest::addColumn<QString>("name");
    QTest::newRow("caption alone") << ""
                                   << ""
                                   << "B 2";
    // The place counts from one: Sheet2 has index 1 among three pages, so %1 becomes 2 and %2
    // becomes 3. The result follows the caption after a comma, giving "B 2, 2 of 3".
    QTest::newRow("with its place") << "'%1 of %2'"
                                    << ""
                                    << "B 2, 2 of 3";
    QTest::newRow("spoken name, place") << "'%1 of %2'"
                                        << "V 2"
                                        << "V 2, 2 of 3";
    QTest::newRow("spoken name alone") << ""
                                       << "V 2"
                                       << "V 2";
}

// A page's tab is named by its spoken name or else its caption, and then its place among the
// pages; the strip is named by the front page the same way. The caption shown stays.
void TestAccessibility::pageName()
{
    QFETCH(QString, placeHint);
    QFETCH(QString, spokenName);
    QFETCH(QString, name);
    TestForm form;
    const QString spoken = spokenName.isEmpty() ? "" : "      SpokenName = '" + spokenName + "'\n";
    form.Load("object F: TTestForm\n  object Pages: TPageControl\n    ActivePage = Sheet2\n" +
              (placeHint.isEmpty() ? QString() : "    PlaceHint = " + placeHint + "\n") +
              "    object Sheet1: TTabSheet\n      Caption = 'B 1'\n    end\n"
              "    object Sheet2: TTabSheet\n      Caption = 'B 2'\n" +
              spoken +
              "    end\n    object Sheet3: TTabSheet\n      Caption = 'B 3'\n    end\n  end\nend");
    auto* pages = form.Get<formlib::TPageControl>("Pages");
    QCOMPARE(Name(pages->Pages(1)), name);
    QCOMPARE(Name(pages->tabBar()), name);
    // The spoken name and the place must not reach the tab as drawn, so the strip's text is still
    // the bare caption in each row.
    QCOMPARE(pages->tabBar()->tabText(1), QString("B 2"));
}

void TestAccessibility::tabsWhereTheyShow_data()
{
    // The width is that of the page control, which holds eight tabs. At 600 they are expected to
    // fit and at 120 they are not, so the second row brings out the scroll arrows.
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("arrows");
    QTest::newRow("every tab fits") << 600 << false;
    QTest::newRow("scrolled") << 120 << true;
}

// A page's tab has its header's rectangle in the strip and shows while the header is in view;
// Qt's scroll arrows are children of the strip only while they show.
void TestAccessibility::tabsWhereTheyShow()
{
    QFETCH(int, width);
    QFETCH(bool, arrows);
#ifdef Q_OS_WIN
    // Only the row that expects every tab to fit is skipped, since that is the one that fails when
    // the tabs come out too wide. QSKIP leaves the current row and the other one still runs.
    if (!arrows && QGuiApplication::platformName() == u"offscreen")
        QSKIP("offscreen in the Windows build finds none of the system's fonts (it looks in Qt's "
              "own lib/fonts), so the tabs have a stand-in face's widths");
#endif
    QString sheets;
    for (int i = 1; i <= 8; ++i)
        sheets +=
            QString("    object Sheet%1: TTabSheet\n      Caption = 'Page %1'\n    end\n").arg(i);
    TestForm form;
    form.Load("object F: TTestForm\n  ClientWidth = 640\n  ClientHeight = 200\n"
              "  object Pages: TPageControl\n    Width = " +
              QString::number(width) + "\n    Height = 150\n" + sheets + "  end\nend");
    auto* pages = form.Get<formlib::TPageControl>("Pages");
    QAccessibleInterface* strip = Accessible(pages->tabBar());
    // Hidden, no tab shows.
    for (int i = 0; i < pages->PageCount(); ++i)
        QVERIFY(strip->child(i)->state().invisible);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTabBar* bar = pages->tabBar();
    int shown = 0;
    for (int i = 0; i < pages->PageCount(); ++i) {
        QAccessibleInterface* tab = strip->child(i);
        // Once the strip scrolls, a header may lie partly or wholly outside it, so the part in
        // view is what counts. In a strip 120 wide, a header running from 100 to 160 keeps its
        // first 20 pixels, and one starting at 130 keeps nothing.
        const QRect header = bar->tabRect(i).intersected(bar->rect());
        QCOMPARE(bool(tab->state().invisible), header.isEmpty());
        QCOMPARE(bool(tab->state().offscreen), header.isEmpty());
        if (header.isEmpty()) {
            // A tab out of view must give an empty rectangle, so that a reader does not point at a
            // spot where something else is drawn.
            QVERIFY(tab->rect().isEmpty());
            continue;
        }
        ++shown;
        // The expected rectangle is the clipped header moved to screen coordinates, which is what
        // an accessible rectangle is given in.
        QCOMPARE(tab->rect(), QRect(bar->mapToGlobal(header.topLeft()), header.size()));
        // The header, not the page below it.
        QVERIFY(!tab->rect().intersects(
            QRect(pages->Pages(i)->mapToGlobal(QPoint(0, 0)), pages->Pages(i)->size())));
    }
    // Without this check the loop would also pass if no tab showed at all. The next line then ties
    // the two signs of scrolling together: some tab is out of view exactly when the row expects
    // arrows.
    QVERIFY(shown > 0);
    QCOMPARE(shown < pages->PageCount(), arrows);
    // Whatever the strip has beyond its pages must be the arrows. With eight pages that makes ten
    // children when scrolled, the arrows at 8 and 9, so the pages' own indices never shift.
    const int children = strip->childCount() - pages->PageCount();
    QCOMPARE(children, arrows ? 2 : 0);
    for (int i = pages->PageCount(); i < strip->childCount(); ++i) {
        QCOMPARE(strip->child(i)->role(), QAccessible::Button);
        QVERIFY(!strip->child(i)->state().invisible);
        QCOMPARE(strip->indexOfChild(strip->child(i)), i);
    }
}

namespace {

// Walks the tree depth first, the starting object included, and goes on after a match, so that a
// second object claiming the focus is found too. Each index below childCount must give an
// interface, since the walk uses it unchecked.
void CollectFocused(QAccessibleInterface* face, QList<QAccessibleInterface*>& focused)
{
    if (face->state().focused)
        focused << face;
    for (int i = 0; i < face->childCount(); ++i)
        CollectFocused(face->child(i), focused);
}

} // namespace

void TestAccessibility::oneFocusedObject_data()
{
    // The words strip and choice are turned into widgets by the test itself; other values are
    // names of controls in the definition.
    QTest::addColumn<QString>("focus");
    QTest::newRow("the tab strip") << "strip";
    QTest::newRow("a button on the page") << "Button";
    QTest::newRow("a choice on the page") << "choice";
    QTest::newRow("the group on the page") << "Group";
}

// Wherever the focus is in a page control, one object in the form's tree says it is focused,
// and it has a name: not the page control as well, nor the front page's tab.
void TestAccessibility::oneFocusedObject()
{
    QFETCH(QString, focus);
    TestForm form;
    form.Load("object F: TTestForm\n  object Pages: TPageControl\n    Width = 300\n"
              "    Height = 200\n    object Sheet1: TTabSheet\n      Caption = 'Q 1'\n"
              "      object Button: TButton\n        Caption = 'Go'\n      end\n"
              "      object Group: TRadioGroup\n        Top = 40\n        Height = 80\n"
              "        Caption = 'Answers'\n        ItemIndex = 0\n"
              "        Items.Strings = ('a' 'b')\n      end\n    end\n"
              "    object Sheet2: TTabSheet\n      Caption = 'Q 2'\n    end\n  end\nend");
    form.Show();
    // QApplication names a focus widget only while one of its windows is active, so being exposed
    // would not be enough for the checks that follow.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* pages = form.Get<formlib::TPageControl>("Pages");
    auto* group = form.Get<formlib::TRadioGroup>("Group");
    // The arms of the conditional have different pointer types, so they are cast to the common
    // QWidget. Unlike a choice, the strip has no name in the definition and is taken from the page
    // control.
    QWidget* target = focus == "strip"    ? static_cast<QWidget*>(pages->tabBar())
                      : focus == "choice" ? static_cast<QWidget*>(group->ItemButton(0))
                                          : form.Get<QWidget>(focus);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    QList<QAccessibleInterface*> focused;
    CollectFocused(Accessible(&form), focused);
    QCOMPARE(focused.size(), 1);
    QCOMPARE(focused.first()->object(), target);
    QVERIFY(!focused.first()->text(QAccessible::Name).isEmpty());
}

// A page is its tab, and the strip has the focus for the tabs: a page made a tab stop, clicked
// on, is still no focused tab.
void TestAccessibility::pageTabTakesNoFocus()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object Pages: TPageControl\n    Width = 300\n"
              "    Height = 200\n    object Sheet: TTabSheet\n      Caption = 'Q 1'\n"
              "      TabStop = True\n    end\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* sheet = form.Get<formlib::TTabSheet>("Sheet");
    QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(100, 80));
    // This makes sure the click really gave the page Qt's focus. If it had not, the checks below
    // that the tab is neither focusable nor focused would prove nothing.
    QCOMPARE(QApplication::focusWidget(), sheet);
    const QAccessible::State state = Accessible(sheet)->state();
    QVERIFY(!state.focusable);
    QVERIFY(!state.focused);
    QVERIFY(state.selected);
}

void TestAccessibility::groupSummary_data()
{
    QTest::addColumn<QString>("properties");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("pageDescription");
    // In ChosenHint %1 stands for the text of the chosen item, so index 1 among K, Ca and Na gives
    // "chosen: Ca". NoneChosenHint is used as it stands, for index -1.
    const QString hints = "    ChosenHint = 'chosen: %1'\n    NoneChosenHint = 'nothing chosen'\n";
    QTest::newRow("nothing chosen") << hints << -1 << "nothing chosen"
                                    << "Which one?\nAnswers: K, Ca, Na; nothing chosen";
    QTest::newRow("one chosen") << hints << 1 << "chosen: Ca"
                                << "Which one?\nAnswers: K, Ca, Na; chosen: Ca";
    // An item is chosen here, but without hints there are no words to tell it in. The group's
    // description stays empty, and the page's text ends after the choices with no semicolon.
    QTest::newRow("no hints") << "" << 2 << ""
                              << "Which one?\nAnswers: K, Ca, Na";
    // The hint replaces the group's own description, but the page's text still tells what is
    // chosen. The page therefore cannot simply repeat the group's description; it needs the
    // summary itself.
    QTest::newRow("its hint first") << hints + "    Hint = 'Pick one'\n"
                                    << 0 << "Pick one"
                                    << "Which one?\nAnswers: K, Ca, Na; chosen: K";
}

// A choice group is named by its question, then its caption and choices, and described by what
// is chosen, following the choice; its page's tab tells all of it after the question.
void TestAccessibility::groupSummary()
{
    QFETCH(QString, properties);
    QFETCH(int, chosen);
    QFETCH(QString, description);
    QFETCH(QString, pageDescription);
    TestForm form;
    // The group's caption is stored with a leading space, which must not show in the name: "Which
    // one?" and "Answers" are expected with a single space between them.
    form.Load("object F: TTestForm\n  object Pages: TPageControl\n"
              "    object Sheet: TTabSheet\n      Caption = 'Q 1'\n"
              "      object Question: TLabel\n        Caption = 'Which one?'\n"
              "        FocusControl = Group\n      end\n"
              "      object Group: TRadioGroup\n        Caption = ' Answers'\n" +
              properties +
              "        Items.Strings = ('K' 'Ca' 'Na')\n      end\n    end\n  end\nend");
    auto* group = form.Get<formlib::TRadioGroup>("Group");
    // The choice is made after loading, so the texts have to follow a change and cannot be worked
    // out once from the definition.
    group->SetItemIndex(chosen);
    QAccessibleInterface* face = Accessible(group);
    QCOMPARE(face->role(), QAccessible::Grouping);
    QCOMPARE(face->text(QAccessible::Name), QString("Which one? Answers: K, Ca, Na"));
    QCOMPARE(face->text(QAccessible::Description), description);
    QCOMPARE(Accessible(form.Get<formlib::TTabSheet>("Sheet"))->text(QAccessible::Description),
             pageDescription);
}

void TestAccessibility::groupName_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("name");
    // This piece closes both the group and the form, so it has to come last in each row, after the
    // group's other properties.
    const QString choices = "    Items.Strings = ('K' 'Ca')\n  end\nend";
    const QString group = "  object Group: TRadioGroup\n";
    QTest::newRow("unlabelled") << group + "    Caption = ' Answers'\n" + choices
                                << "Answers: K, Ca";
    // With no caption the list of choices stands alone, without a colon in front of it.
    QTest::newRow("unlabelled, no caption") << group + choices << "K, Ca";
    QTest::newRow("labelled") << "  object Question: TLabel\n    Caption = 'Which one?'\n"
                                 "    FocusControl = Group\n  end\n" +
                                     group + "    Caption = 'Answers'\n" + choices
                              << "Which one? Answers: K, Ca";
    QTest::newRow("spoken name") << group +
                                        "    Caption = 'Answers'\n"
                                        "    SpokenName = 'Metals'\n" +
                                        choices
                                 << "Metals Answers: K, Ca";
    // The spoken name equals the caption, so it adds nothing and is said once. Joined blindly, the
    // name would be "Answers Answers: K, Ca".
    QTest::newRow("spoken name as the caption")
        << group + "    Caption = 'Answers'\n    SpokenName = 'Answers'\n" + choices
        << "Answers: K, Ca";
    // The label says Answers and the group's caption is the same word with a leading space. They
    // count as equal only if that space is dropped before they are compared.
    QTest::newRow("labelled by the caption")
        << "  object Question: TLabel\n    Caption = 'Answers'\n    FocusControl = Group\n"
           "  end\n" +
               group + "    Caption = ' Answers'\n" + choices
        << "Answers: K, Ca";
}

// A group says its caption once, before its choices, after its question or spoken name
// where they say more.
void TestAccessibility::groupName()
{
    QFETCH(QString, definition);
    QFETCH(QString, name);
    TestForm form;
    form.Load("object F: TTestForm\n" + definition);
    QCOMPARE(Name(form.Get<formlib::TRadioGroup>("Group")), name);
}

void TestAccessibility::spokenName_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::newRow("picture") << "TImage"
                             << "";
    QTest::newRow("label") << "TLabel"
                           << "Shown";
    QTest::newRow("button") << "TButton"
                            << "Shown";
    QTest::newRow("panel") << "TPanel"
                           << "Shown";
}

// A spoken name is what a screen reader calls a control or a form; what it shows stays.
void TestAccessibility::spokenName()
{
    QFETCH(QString, className);
    QFETCH(QString, caption);
    TestForm form;
    // The picture's row has an empty caption, and the property is then left out of its definition.
    // The check of the shown caption is skipped for it in the same way.
    const QString captionLine = caption.isEmpty() ? "" : "    Caption = '" + caption + "'\n";
    form.Load("object F: TTestForm\n  Caption = 'Teacher'\n  SpokenName = 'Chemistry test'\n"
              "  object C: " +
              className + "\n" + captionLine + "    SpokenName = 'Spoken'\n  end\nend");
    QCOMPARE(Name(form.Get<QWidget>("C")), QString("Spoken"));
    if (!caption.isEmpty())
        QCOMPARE(form.Get<QWidget>("C")->property("Caption").toString(), caption);
    QCOMPARE(Name(&form), QString("Chemistry test"));
    QCOMPARE(form.Caption(), QString("Teacher"));
}

void TestAccessibility::helpIsTheDescription_data()
{
    // F is the form itself, while choice and strip stand for objects that have no name in the
    // definition. Other values are looked up by name.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("form") << "F"
                          << "Keys: 1 to 4";
    QTest::newRow("picture") << "Image"
                             << "An atom";
    QTest::newRow("panel") << "Panel"
                           << "School";
    QTest::newRow("label") << "Question"
                           << "Read me";
    // The page is described by its label's caption and then the group's summary. The label's own
    // hint, Read me, describes the label alone and does not appear here.
    QTest::newRow("page tab") << "Sheet"
                              << "Which one?\nAnswers: K, Ca; nothing chosen";
    QTest::newRow("choice group") << "Group"
                                  << "nothing chosen";
    // The test takes the button with index 1 of two, hence the second place.
    QTest::newRow("choice") << "choice"
                            << "2 of 2";
    // The strip speaks for the page in front, which is the only one here, so it expects the very
    // text of the page tab's row.
    QTest::newRow("tab strip") << "strip"
                               << "Which one?\nAnswers: K, Ca; nothing chosen";
}

// Every description is given as the help text too, the same text.
void TestAccessibility::helpIsTheDescription()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    TestForm form;
    form.Load("object F: TTestForm\n  Hint = 'Keys: 1 to 4'\n"
              "  object Image: TImage\n    Hint = 'An atom'\n  end\n"
              "  object Panel: TPanel\n    Caption = 'No. 3'\n    Hint = 'School'\n  end\n"
              "  object Pages: TPageControl\n    object Sheet: TTabSheet\n      Caption = 'Q 1'\n"
              "      object Question: TLabel\n        Caption = 'Which one?'\n"
              "        Hint = 'Read me'\n        FocusControl = Group\n      end\n"
              "      object Group: TRadioGroup\n        Caption = 'Answers'\n"
              "        PlaceHint = '%1 of %2'\n        NoneChosenHint = 'nothing chosen'\n"
              "        Items.Strings = ('K' 'Ca')\n      end\n    end\n  end\nend");
    QObject* object = name == "F"        ? static_cast<QObject*>(&form)
                      : name == "choice" ? form.Get<formlib::TRadioGroup>("Group")->ItemButton(1)
                      : name == "strip"  ? form.Get<formlib::TPageControl>("Pages")->tabBar()
                                         : form.Get<QObject>(name);
    QCOMPARE(Accessible(object)->text(QAccessible::Description), description);
    QCOMPARE(Accessible(object)->text(QAccessible::Help), description);
}

void TestAccessibility::choicePlace_data()
{
    // The quotes belong to the column because the value is pasted straight after PlaceHint. The
    // last row thus sets the property to an empty string rather than leaving it out, and the
    // choices then have no description.
    QTest::addColumn<QString>("placeHint");
    QTest::addColumn<QStringList>("descriptions");
    QTest::newRow("told") << "'%1 of %2'" << QStringList({"1 of 3", "2 of 3", "3 of 3"});
    QTest::newRow("words around") << "'choice %1, of %2 in all'"
                                  << QStringList({"choice 1, of 3 in all", "choice 2, of 3 in all",
                                                  "choice 3, of 3 in all"});
    QTest::newRow("not told") << "''" << QStringList({"", "", ""});
}

// A choice is a radio button that says whether it is chosen and, in its description, its
// place among the group's choices.
void TestAccessibility::choicePlace()
{
    QFETCH(QString, placeHint);
    QFETCH(QStringList, descriptions);
    TestForm form;
    form.Load("object F: TTestForm\n  object Group: TRadioGroup\n    Height = 100\n"
              "    ItemIndex = 1\n    PlaceHint = " +
              placeHint + "\n    Items.Strings = ('a' 'b' 'c')\n  end\nend");
    auto* group = form.Get<formlib::TRadioGroup>("Group");
    for (int i = 0; i < group->ItemCount(); ++i) {
        QAccessibleInterface* choice = Accessible(group->ItemButton(i));
        QCOMPARE(choice->role(), QAccessible::RadioButton);
        QCOMPARE(choice->text(QAccessible::Description), descriptions.at(i));
        // The value stays empty: whether a choice is chosen is told by its checked state, and its
        // place by its description.
        QCOMPARE(choice->text(QAccessible::Value), QString());
        QVERIFY(choice->state().checkable);
        QCOMPARE(bool(choice->state().checked), i == 1);
    }
    // A screen reader's press chooses.
    QAccessibleActionInterface* actions = Accessible(group->ItemButton(2))->actionInterface();
    QVERIFY(actions);
    // The group starts with index 1 chosen, so the press has to move the choice to 2, not merely
    // confirm it.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(group->ItemIndex(), 2);
}

// A screen reader's own move of the focus onto a choice, rather than its press, focuses it and
// leaves the choice as it was.
void TestAccessibility::screenReaderFocusesChoice()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object Group: TRadioGroup\n    Height = 100\n"
              "    ItemIndex = 0\n    Items.Strings = ('a' 'b' 'c')\n  end\nend");
    auto* group = form.Get<formlib::TRadioGroup>("Group");
    QAccessibleActionInterface* actions = Accessible(group->ItemButton(2))->actionInterface();
    QVERIFY(actions);
    // The action must be listed as well as work, since a client learns from this list what it may
    // ask for.
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    // The form is never shown, so QApplication would have no focus widget to name. The form's own
    // focusWidget gives the child that last asked for the focus, even while its window is not
    // active.
    QCOMPARE(form.focusWidget(), group->ItemButton(2));
    QCOMPARE(group->ItemIndex(), 0);
}

void TestAccessibility::formDescription_data()
{
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("labelsForTheForm");
    // Score and Grade stand alone, while Question is tied to the group and so belongs to that
    // control. Only the first two may appear in a dialog's description or point to the form.
    const QString labels = "  object Score: TLabel\n    Caption = 'Score 1'\n  end\n"
                           "  object Grade: TLabel\n    Caption = 'Poor'\n  end\n"
                           "  object Question: TLabel\n    Caption = 'Which one?'\n"
                           "    FocusControl = Group\n  end\n"
                           "  object Group: TRadioGroup\n  end\n";
    QTest::newRow("dialog: its free labels")
        << "  BorderStyle = bsDialog\n" + labels << "Score 1\nPoor" << true;
    // The parts are joined one a line, the hint first and then the labels in the order of the
    // definition. Which one? is missing because it speaks for the group.
    QTest::newRow("dialog: the hint, then its free labels")
        << "  BorderStyle = bsDialog\n  Hint = 'Keys: 1 to 4'\n" + labels
        << "Keys: 1 to 4\nScore 1\nPoor" << true;
    QTest::newRow("window: its hint alone")
        << "  Hint = 'Keys: 1 to 4'\n" + labels << "Keys: 1 to 4" << false;
    QTest::newRow("window: nothing") << labels << "" << false;
}

// A dialog is described by its hint and by the labels that stand for no control, which say so
// (a screen reader reads a dialog's unrelated labels only in part on its own); a window only by
// its hint. Nothing of it is drawn.
void TestAccessibility::formDescription()
{
    QFETCH(QString, properties);
    QFETCH(QString, description);
    QFETCH(bool, labelsForTheForm);
    TestForm form;
    form.Load("object F: TTestForm\n  Caption = 'Result'\n" + properties + "end");
    QCOMPARE(Accessible(&form)->text(QAccessible::Description), description);
    QCOMPARE(Name(&form), QString("Result"));
    QVERIFY(form.toolTip().isEmpty());
    for (const char* name : {"Score", "Grade"}) {
        const auto labelled =
            Accessible(form.Get<formlib::TLabel>(name))->relations(QAccessible::Labelled);
        // In a dialog each free label has one relation, and it leads to the form itself; in an
        // ordinary window the same labels have none.
        QCOMPARE(labelled.size(), labelsForTheForm ? 1 : 0);
        if (labelsForTheForm)
            QCOMPARE(labelled.first().first->object(), &form);
    }
    const auto question =
        Accessible(form.Get<formlib::TLabel>("Question"))->relations(QAccessible::Labelled);
    // The tied label keeps its one relation to the group in each row, whether the form is a dialog
    // or a window, and never gains a second one to the form.
    QCOMPARE(question.size(), 1);
    QCOMPARE(question.first().first->object(), form.Get<formlib::TRadioGroup>("Group"));
}

// QTEST_MAIN makes a plain QApplication, and formlib's own Application is not initialized here.
// That is why initTestCase has to do the installing itself.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
