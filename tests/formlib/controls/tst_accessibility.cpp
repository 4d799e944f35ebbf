// SPDX-License-Identifier: GPL-3.0-or-later
// The forms and controls as screen readers get them through Qt's accessibility interfaces:
// forms as windows or dialogs, panel captions as text, pictures described by their Hint, a
// label's FocusControl named by its caption, pages named after their tabs.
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
#include <QTabBar>
#include <QtTest>

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(face);
    return face;
}

QString Name(QObject* object)
{
    return Accessible(object)->text(QAccessible::Name);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    // The application installs them as it starts; these tests make their forms without it.
    void initTestCase()
    {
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
};

void TestAccessibility::formRole_data()
{
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("sizeable") << "Caption = 'Main'" << QAccessible::Window << "Main";
    QTest::newRow("dialog frame") << "Caption = 'Ask'\n  BorderStyle = bsDialog"
                                  << QAccessible::Dialog << "Ask";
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
    QTimer::singleShot(0, &form, [&] {
        shown = Accessible(&form)->role();
        form.Close();
    });
    form.ShowModal();
    QCOMPARE(shown, QAccessible::Dialog);
    QCOMPARE(Accessible(&form)->role(), QAccessible::Window);
}

void TestAccessibility::panel_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QAccessible::Role>("role");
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
    // Its controls stay inside it in the tree.
    QCOMPARE(Accessible(panel)->childCount(), 1);
    QCOMPARE(Accessible(panel)->child(0)->object(), form.Get<formlib::TButton>("Inner"));
}

void TestAccessibility::panelNameFollowsCaption()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object P: TPanel\n    Caption = 'Before'\n  end\nend");
    auto* panel = form.Get<formlib::TPanel>("P");
    QCOMPARE(Name(panel), QString("Before"));
    panel->SetCaption("After");
    QCOMPARE(Name(panel), QString("After"));
}

void TestAccessibility::picture()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object Image1: TImage\n    Hint = 'An atom'\n  end\nend");
    QAccessibleInterface* image = Accessible(form.Get<formlib::TImage>("Image1"));
    QCOMPARE(image->role(), QAccessible::Graphic);
    QCOMPARE(image->text(QAccessible::Description), QString("An atom"));
    QVERIFY(image->imageInterface());
    QCOMPARE(image->imageInterface()->imageDescription(), QString("An atom"));
}

void TestAccessibility::hint_data()
{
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
    auto* control = form.Get<QWidget>("C");
    QCOMPARE(Accessible(control)->text(QAccessible::Description), QString("Atom"));
    QCOMPARE(control->toolTip(), toolTip);
}

void TestAccessibility::focusControl_data()
{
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
    QTest::newRow("group on a page")
        << head + label.arg("Group") +
               "  object Pages: TPageControl\n    object Sheet: TTabSheet\n  " + group +
               "    end\n  end\nend";
}

// The labelled group is called by the question, and so, through it, is every choice.
void TestAccessibility::focusControl()
{
    QFETCH(QString, definition);
    TestForm form;
    form.Load(definition);
    auto* group = form.Get<formlib::TRadioGroup>("Group");
    QCOMPARE(form.Get<formlib::TLabel>("Question")->FocusControl(), group);
    QCOMPARE(Name(group), QString("Symbol of potassium:"));
    QCOMPARE(group->Caption(), QString("Answers"));
    for (int i = 0; i < group->ItemCount(); ++i) {
        const auto labels = Accessible(group->ItemButton(i))->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->text(QAccessible::Name), QString("Symbol of potassium:"));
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
    QCOMPARE(Name(group), QString("Two"));
    // Named by another label, the group goes back to its own caption.
    label->SetFocusControl(other);
    QCOMPARE(Name(other), QString("Two"));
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

    pages->Pages(1)->SetCaption("Question 2");
    QCOMPARE(Name(pages->Pages(1)), QString("Question 2"));
    QCOMPARE(tabs->child(1)->text(QAccessible::Name), QString("Question 2"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
