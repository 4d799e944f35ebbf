// SPDX-License-Identifier: GPL-3.0-or-later
// Focus rules: the first control on activation, Tab order, focus kept while hidden, and
// the focus across page changes.
#include "formlib/application/tapplication.h"
#include "formlib/controls/modalresult.h"
#include "formlib/controls/tbutton.h"
#include "formlib/controls/tpagecontrol.h"
#include "formlib/controls/tpanel.h"
#include "formlib/controls/tradiogroup.h"
#include "formlib/controls/ttabsheet.h"
#include "formlib/form/focusorder.h"
#include "formtest.h"
#include "testform.h"

#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QWindow>
#include <QtTest>
#include <functional>

using namespace formtest;

class TestFocus : public QObject {
    Q_OBJECT
private slots:
    void focusOnActivation_data();
    void focusOnActivation();
    void firstFocusSkipsWhatCannotTakeIt_data();
    void firstFocusSkipsWhatCannotTakeIt();
    void noTabStopTakesNoTabFocus();
    void equalTabOrdersKeepCreationOrder();
    void tabStripWithoutTabStopHandsOnToFrontPage();
    void noActiveControlWhereNoneTakesFocus();
    void hiddenWindowKeepsFocus();
    void lateActivationOfHiddenWindowKeepsFocus();
    void focusMovedWhileHiddenStands();
    void pageTurnedWhileHiddenTakesFocusOnShowing();
    void tabFromTabStripGoesToChosenChoice();
    void pageChangeMovesFocus();
    void clickingChoiceChoosesAndFocuses();
};

void TestFocus::focusOnActivation_data()
{
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing chosen: the first button by tab order") << -1 << "Second";
    QTest::newRow("a choice made: that choice") << 1 << "choice 1";
}

void TestFocus::focusOnActivation()
{
    QFETCH(int, itemIndex);
    QFETCH(QString, expected);
    TestForm form;
    form.Load(QString("object F: TTestForm\n"
                      "  object L: TLabel\n    Caption = 'label'\n  end\n"
                      "  object P: TPanel\n    Top = 100\n    Height = 40\n    TabOrder = 2\n") +
              Button("Third") + "  end\n" + Button("First", "    TabOrder = 3\n") +
              Button("Second", "    Left = 100\n    TabOrder = 1\n") +
              QString("  object G: TRadioGroup\n    Top = 30\n    Height = 60\n    TabOrder = 0\n"
                      "    ItemIndex = %1\n    Items.Strings = ('a' 'b')\n  end\nend")
                  .arg(itemIndex));
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWidget* focus = QApplication::focusWidget();
    QWidget* want = expected == "Second"
                        ? static_cast<QWidget*>(form.Get<formlib::TButton>("Second"))
                        : form.Get<formlib::TRadioGroup>("G")->ItemButton(1);
    QCOMPARE(focus, want);
    QCOMPARE(form.ActiveControl(), want);

    // Tab then walks the TabOrder, into the panel and out again.
    KeyToFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), expected == "Second"
                                              ? form.Get<formlib::TButton>("Third")
                                              : form.Get<formlib::TButton>("Second"));
}

void TestFocus::firstFocusSkipsWhatCannotTakeIt_data()
{
    QTest::addColumn<QString>("first");
    QTest::newRow("a disabled button") << Button("Off", "    Enabled = False\n    TabOrder = 0\n");
    QTest::newRow("a hidden button") << Button("Off", "    Visible = False\n    TabOrder = 0\n");
    QTest::newRow("a button on a disabled panel")
        << "  object Holder: TPanel\n    Enabled = False\n    TabOrder = 0\n" + Button("Off") +
               "  end\n";
}

// The first control by TabOrder gets the focus on activation unless it cannot take it; the
// one made first is last in TabOrder, so Qt's own choice would differ.
void TestFocus::firstFocusSkipsWhatCannotTakeIt()
{
    QFETCH(QString, first);
    TestForm form;
    form.Load("object F: TTestForm\n" + Button("Late", "    Left = 200\n    TabOrder = 2\n") +
              first + Button("Next", "    Left = 100\n    TabOrder = 1\n") + "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("Next"));
}

// TabStop = False keeps a button, a radio group's chosen choice and a tab strip out of the
// Tab order; the one control left takes the focus and keeps it on Tab.
// Controls with the same TabOrder, given or taken from their place, stay in the order they were
// made: more of them than a sort handles by simple insertion.
void TestFocus::equalTabOrdersKeepCreationOrder()
{
    QString text = "object F: TTestForm\n";
    QList<QString> made;
    for (int i = 0; i < 40; ++i) {
        made << QString("B%1").arg(i);
        text += Button(made.last(),
                       i % 3 == 0 ? QString() : QString("    TabOrder = %1\n").arg(i / 3 * 3));
    }
    TestForm form;
    form.Load(text + "end");
    QList<QString> chain;
    for (const QWidget* w : formlib::FocusChain(form.Client()))
        chain << w->objectName();
    QCOMPARE(chain, made);
}

void TestFocus::noTabStopTakesNoTabFocus()
{
    TestForm form;
    form.Load("object F: TTestForm\n" + Button("Off", "    TabStop = False\n    TabOrder = 0\n") +
              "  object G: TRadioGroup\n    Top = 30\n    Height = 60\n    TabOrder = 1\n"
              "    TabStop = False\n    ItemIndex = 0\n    Items.Strings = ('a' 'b')\n  end\n"
              "  object PC: TPageControl\n    Top = 100\n    Width = 200\n    Height = 80\n"
              "    TabOrder = 2\n    TabStop = False\n"
              "    object P1: TTabSheet\n      Caption = 'One'\n    end\n  end\n" +
              Button("Last", "    Left = 100\n    TabOrder = 3\n") + "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("Last"));
    KeyToFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("Last"));
    KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("Last"));
}

// A tab strip that is no Tab stop leads the focus on activation into the page in front, not
// into the first page.
void TestFocus::tabStripWithoutTabStopHandsOnToFrontPage()
{
    TestForm form;
    form.Load("object F: TTestForm\n"
              "  object PC: TPageControl\n    Width = 200\n    Height = 120\n    TabStop = False\n"
              "    ActivePage = P2\n"
              "    object P1: TTabSheet\n      Caption = 'One'\n" +
              Button("B1").replace("\n  ", "\n      ").prepend("    ") +
              "    end\n    object P2: TTabSheet\n      Caption = 'Two'\n" +
              Button("B2").replace("\n  ", "\n      ").prepend("    ") + "    end\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("B2"));
}

// A form whose controls take no focus has no active control, even with the keyboard on the
// form itself.
void TestFocus::noActiveControlWhereNoneTakesFocus()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object L: TLabel\n    Caption = 'text'\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.ActiveControl(), nullptr);
    form.setFocus();
    QCOMPARE(QApplication::focusWidget(), &form);
    QCOMPARE(form.ActiveControl(), nullptr);
}

void TestFocus::hiddenWindowKeepsFocus()
{
    TestForm form;
    form.Load("object F: TTestForm\n" + Button("First") + Button("Second", "    Left = 100\n") +
              "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("First"));
    form.Get<formlib::TButton>("Second")->setFocus();
    form.Hide();
    QTRY_VERIFY(!form.isActiveWindow());
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("Second"));
}

void TestFocus::lateActivationOfHiddenWindowKeepsFocus()
{
    TestForm form;
    form.Load("object F: TTestForm\n" + Button("First") + Button("Second", "    Left = 100\n") +
              "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Get<formlib::TButton>("Second")->setFocus();
    form.Hide();
    // What a window manager may do just after the form was hidden; Qt then moves the focus.
    QApplication::setActiveWindow(&form);
    QApplication::setActiveWindow(nullptr);
    QCOMPARE(form.focusWidget(), form.Get<formlib::TButton>("First"));
    QCOMPARE(form.ActiveControl(), form.Get<formlib::TButton>("Second"));
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("Second"));
}

// The program may move the focus while its window is hidden; that choice is what the window
// shows with, not the control focused when it was hidden.
void TestFocus::focusMovedWhileHiddenStands()
{
    TestForm form;
    form.Load("object F: TTestForm\n" + Button("First") + Button("Second", "    Left = 100\n") +
              "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Get<formlib::TButton>("Second")->setFocus();
    form.Hide();
    form.Get<formlib::TButton>("First")->setFocus();
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("First"));
}

// Pages turned while the window is hidden, after a window manager's late activation moved
// its focus: the window comes back with the focus on the new page's first control.
void TestFocus::pageTurnedWhileHiddenTakesFocusOnShowing()
{
    TestForm form;
    form.Load(pagesForm);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* pages = form.Get<formlib::TPageControl>("PC");
    form.Get<formlib::TRadioGroup>("G1")->ItemButton(0)->setFocus();
    form.Hide();
    QApplication::setActiveWindow(&form);
    QApplication::setActiveWindow(nullptr);
    pages->SetActivePage(form.Get<formlib::TTabSheet>("P3"));
    QCOMPARE(form.ActiveControl(), form.Get<formlib::TButton>("B3"));
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("B3"));
}

void TestFocus::tabFromTabStripGoesToChosenChoice()
{
    TestForm form;
    form.Load(pagesForm);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* pages = form.Get<formlib::TPageControl>("PC");
    QCOMPARE(QApplication::focusWidget(), pages->tabBar());
    QCOMPARE(form.ActiveControl(), pages);
    KeyToFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Get<formlib::TRadioGroup>("G1")->ItemButton(0));
    KeyToFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("After"));

    // On a page where nothing is chosen Tab goes straight on.
    pages->tabBar()->setFocus();
    pages->SetActivePage(form.Get<formlib::TTabSheet>("P2"));
    KeyToFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("After"));
}

void TestFocus::pageChangeMovesFocus()
{
    TestForm form;
    form.Load(pagesForm);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* pages = form.Get<formlib::TPageControl>("PC");
    auto* g1 = form.Get<formlib::TRadioGroup>("G1");
    g1->ItemButton(0)->setFocus();

    KeyToFocus(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->ActivePage(), form.Get<formlib::TTabSheet>("P3"));
    QCOMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("B3"));

    KeyToFocus(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->ActivePage(), form.Get<formlib::TTabSheet>("P1"));
    QCOMPARE(QApplication::focusWidget(), g1->ItemButton(0));

    KeyToFocus(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->ActivePage(), form.Get<formlib::TTabSheet>("P2"));
    // Nothing chosen there: the group itself takes the focus.
    QCOMPARE(QApplication::focusWidget(), form.Get<formlib::TRadioGroup>("G2"));
    QCOMPARE(form.ActiveControl(), form.Get<formlib::TRadioGroup>("G2"));
}

void TestFocus::clickingChoiceChoosesAndFocuses()
{
    TestForm form;
    form.Load("object F: TTestForm\n" + Button("First") +
              "  object G: TRadioGroup\n    Top = 30\n    Height = 100\n"
              "    Items.Strings = ('a' 'b' 'c')\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* group = form.Get<formlib::TRadioGroup>("G");
    QRadioButton* choice = group->ItemButton(2);
    // Well to the right of its short text: the whole row is the choice, as in the classic group.
    QTest::mouseClick(choice, Qt::LeftButton, {},
                      QPoint(choice->width() - 3, choice->height() / 2));
    QCOMPARE(group->ItemIndex(), 2);
    QCOMPARE(QApplication::focusWidget(), choice);
}

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
