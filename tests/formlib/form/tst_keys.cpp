// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a form sees first: Esc, Enter and space, KeyPreview, Ctrl+Tab and the arrows.
#include "formlib/application/tapplication.h"
#include "formlib/controls/modalresult.h"
#include "formlib/controls/tbutton.h"
#include "formlib/controls/tpagecontrol.h"
#include "formlib/controls/tpanel.h"
#include "formlib/controls/tradiogroup.h"
#include "formlib/controls/ttabsheet.h"
#include "formlib/loading/controlregistry.h"
#include "formtest.h"
#include "testform.h"

#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QWindow>
#include <QtTest>
#include <cstddef>
#include <functional>
#include <new>

using namespace formtest;

namespace {

// The control on a panel with those settings, or, with no settings, on the form itself.
QString OnPanel(const QString& panelSetting, const QString& control)
{
    // With no setting there is no panel at all, so a row that wants an ordinary, usable panel has
    // to pass something, as the "on a panel" rows do with Enabled = True.
    if (panelSetting.isEmpty())
        return control;
    // A copy, since replace and prepend change the string in place and the argument is const.
    QString nested = control;
    // Pushes the control's text two spaces deeper. A line "\n    Top = 1" becomes "\n      Top =
    // 1"; the first line has no newline before it, so prepend indents that one. The closing
    // newline is followed by no spaces and stays as it is.
    nested.replace("\n  ", "\n    ").prepend("  ");
    // The setting is joined on as it stands, so it must bring its own indentation and end in a
    // newline. Top = 120 puts the panel just below the radio group the callers add at Top = 40
    // with Height = 80.
    return "  object Holder: TPanel\n    Top = 120\n    Width = 200\n    Height = 40\n" +
           panelSetting + nested + "  end\n";
}

} // namespace

// A program's own control that answers Esc, Enter and Ctrl+Tab itself, as a text field would.
class TKeyTaker : public QWidget, public formlib::TControl {
    Q_OBJECT
public:
    // QWidget comes first among the bases, so the widget part is already built when TControl is
    // given this.
    explicit TKeyTaker(QWidget* parent = nullptr) : QWidget(parent), TControl(this) {}
    // Keys in order of arrival. A modifier pressed on its own counts too: Ctrl+Tab leaves
    // Key_Control and then Key_Tab here.
    QList<int> taken;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        taken << event->key();
        // An accepted key press ends here; Qt would offer an ignored one to the parent widget
        // next.
        event->accept();
    }
};

// Drives forms loaded from text with key presses and counts what comes of them. A typical test
// names its handlers, loads the text, shows the form and waits until its window is active, sets
// the focus, sends a key and compares counters. Slots ending in _data supply the rows for the slot
// of the same name without that ending, and a new TestForm per row keeps counts and focus from
// carrying over.
class TestKeys : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the tests, so the class is registered by the time a form text
    // says "object Taker: TKeyTaker".
    void initTestCase() { formlib::AddControlClass(formlib::ControlRow<TKeyTaker>()); }
    void escapeClicksCancelButton_data();
    void escapeClicksCancelButton();
    void escapeDoesNotCloseModalFormByItself();
    void enterAndSpaceClickFocusedButton_data();
    void enterAndSpaceClickFocusedButton();
    void enterElsewhereClicksDefaultButton_data();
    void enterElsewhereClicksDefaultButton();
    void keyPreview_data();
    void keyPreview();
    void keyPreviewOffPreviewsNothing();
    void keysNoFormRuleTakesReachTheFocus_data();
    void keysNoFormRuleTakesReachTheFocus();
    void ctrlTabOnTabStripKeepsFocusThere();
    void ctrlTabTurnsThePagesAroundTheFocus_data();
    void ctrlTabTurnsThePagesAroundTheFocus();
    void arrowKeysMoveChoice();
    void keysSentUnacceptedAreTakenOnce_data();
    void keysSentUnacceptedAreTakenOnce();
    void keyPostedAfterOneHandedOnIsTaken();
    void enterTakenByTheFocusedControlGoesNoFurther();
    void windowMadeWhereAFormWasGetsItsKeys();
};

void TestKeys::escapeClicksCancelButton_data()
{
    QTest::addColumn<QString>("cancelSetting");
    QTest::addColumn<QString>("panelSetting");
    QTest::addColumn<QString>("focusOn");
    // Flags travel through the table as int, and the test turns them back into
    // Qt::KeyboardModifiers.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");

    const QString cancel = "    Cancel = True\n";
    const QString none;
    QTest::newRow("plain") << cancel << none << "Other" << int(Qt::NoModifier) << 1;
    QTest::newRow("from a radio choice") << cancel << none << "Choice" << int(Qt::NoModifier) << 1;
    // The keypad flag tells where a key sits and not that another key is held, so the click still
    // comes. Shift, Ctrl and Alt in the next rows do stop it.
    QTest::newRow("keypad flag does not count")
        << cancel << none << "Other" << int(Qt::KeypadModifier) << 1;
    QTest::newRow("shift") << cancel << none << "Other" << int(Qt::ShiftModifier) << 0;
    QTest::newRow("ctrl") << cancel << none << "Other" << int(Qt::ControlModifier) << 0;
    QTest::newRow("alt") << cancel << none << "Other" << int(Qt::AltModifier) << 0;
    QTest::newRow("cancel button disabled") << cancel + "    Enabled = False\n"
                                            << none << "Other" << int(Qt::NoModifier) << 0;
    QTest::newRow("no cancel button") << none << none << "Other" << int(Qt::NoModifier) << 0;
    // The button's own settings are the same in the three panel rows and only the panel's differ,
    // so a change in the count comes from the parent's state. This row shows that nesting by
    // itself does not stop the click.
    QTest::newRow("on a panel") << cancel << "    Enabled = True\n"
                                << "Other" << int(Qt::NoModifier) << 1;
    QTest::newRow("on a disabled panel") << cancel << "    Enabled = False\n"
                                         << "Other" << int(Qt::NoModifier) << 0;
    QTest::newRow("on a hidden panel") << cancel << "    Visible = False\n"
                                       << "Other" << int(Qt::NoModifier) << 0;
}

void TestKeys::escapeClicksCancelButton()
{
    QFETCH(QString, cancelSetting);
    QFETCH(QString, panelSetting);
    QFETCH(QString, focusOn);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);

    TestForm form;
    int cancelClicks = 0;
    int otherClicks = 0;
    // The names given here are the ones the form text below refers to in its OnClick lines.
    form.OnNotify("CancelClick", [&] { ++cancelClicks; });
    form.OnNotify("OtherClick", [&] { ++otherClicks; });
    // Other is there to hold the focus. Its own click counter shows whether Esc also pressed the
    // focused button.
    form.Load("object F: TTestForm\n" +
              OnPanel(panelSetting,
                      Button("CancelButton", cancelSetting + "    OnClick = CancelClick\n")) +
              Button("Other", "    Left = 100\n    OnClick = OtherClick\n") +
              "  object G: TRadioGroup\n    Top = 40\n    Height = 80\n    ItemIndex = 0\n"
              "    Items.Strings = ('a' 'b')\n  end\nend");
    form.Show();
    // Qt reports a focus widget only while one of the program's windows is active, so a key sent
    // to the focus before this could miss the form.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // "Choice" is no control of the form: it stands for the first radio button inside G. Other
    // values are looked up as button names.
    if (focusOn == "Choice")
        form.Get<formlib::TRadioGroup>("G")->ItemButton(0)->setFocus();
    else
        form.Get<formlib::TButton>(focusOn)->setFocus();
    KeyToFocus(Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(cancelClicks, clicks);
    QCOMPARE(otherClicks, 0);
}

void TestKeys::escapeDoesNotCloseModalFormByItself()
{
    // A cancel button that is there but cannot be seen. If Esc clicked it, ModalResult would
    // become 2 and the check against mrNone would fail.
    const QString cancelOnHiddenPanel =
        "  object P: TPanel\n    Visible = False\n"
        "    object CancelButton: TButton\n      Cancel = True\n      ModalResult = 2\n"
        "    end\n  end\n";
    // Two rounds, one without any cancel button and one with the hidden one; in both, Esc has to
    // leave the form open.
    for (const QString& extra : {QString(), cancelOnHiddenPanel}) {
        TestForm form;
        form.Load("object F: TTestForm\n" + Button("Other", "    ModalResult = 1\n") + extra +
                  "end");
        bool stillShown = false;
        // Set up before ShowModal because that call does not return until the form is done; the
        // steps in here have to run while it is still showing.
        Later([&] {
            // If the window does not become active, closing it lets ShowModal return. stillShown
            // is then still false, so the test fails instead of hanging.
            if (!QTest::qWaitForWindowActive(&form))
                return form.Close();
            KeyToFocus(Qt::Key_Escape);
            // Kept in a variable and checked after ShowModal, since a failing QVERIFY in here
            // would return from the lambda alone and leave the modal form open.
            stillShown = form.Visible() && form.ModalResult() == formlib::mrNone;
            // Ends the modal run with Other's ModalResult of 1, which the comparison below expects
            // as mrOk. It must come after stillShown is taken, as it changes the very state being
            // looked at.
            form.Get<formlib::TButton>("Other")->Click();
        });
        QCOMPARE(form.ShowModal(), formlib::mrOk);
        QVERIFY(stillShown);
    }
}

void TestKeys::enterAndSpaceClickFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("firstSetting");
    // Three keys with two rows apiece make six rows. Keypad Enter carries KeypadModifier, so the
    // test also shows that this flag does not keep Enter from clicking.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"return", Qt::Key_Return, Qt::NoModifier},
                {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier},
                {"space", Qt::Key_Space, Qt::NoModifier}};
    // The focused button goes before the form's default one.
    for (const auto& k : keys) {
        QTest::addRow("%s", k.name) << int(k.key) << int(k.modifiers) << QString();
        // The setting goes to First while the focus is on Second, so the default button competes
        // with the focused one for the key.
        QTest::addRow("%s, the other button the default", k.name)
            << int(k.key) << int(k.modifiers) << QString("    Default = True\n");
    }
}

void TestKeys::enterAndSpaceClickFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, firstSetting);
    TestForm form;
    int firstClicks = 0;
    int secondClicks = 0;
    form.OnNotify("FirstClick", [&] { ++firstClicks; });
    form.OnNotify("SecondClick", [&] { ++secondClicks; });
    form.Load("object F: TTestForm\n" +
              Button("First", firstSetting + "    OnClick = FirstClick\n") +
              Button("Second", "    Left = 100\n    OnClick = SecondClick\n") + "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Get<formlib::TButton>("Second")->setFocus();
    KeyToFocus(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Exactly one click: a key answered by the form and then again by the button itself would give
    // two.
    QCOMPARE(secondClicks, 1);
    QCOMPARE(firstClicks, 0);
}

void TestKeys::enterElsewhereClicksDefaultButton_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("panelSetting");
    QTest::addColumn<int>("clicks");
    const QString def = "    Default = True\n";
    const QString none;
    QTest::newRow("default button") << def << none << 1;
    QTest::newRow("disabled default button") << def + "    Enabled = False\n" << none << 0;
    QTest::newRow("no default button") << "" << none << 0;
    // As with Esc, the three panel rows keep the button's settings fixed and vary only the panel
    // it sits on.
    QTest::newRow("on a panel") << def << "    Enabled = True\n" << 1;
    QTest::newRow("on a disabled panel") << def << "    Enabled = False\n" << 0;
    QTest::newRow("on a hidden panel") << def << "    Visible = False\n" << 0;
}

void TestKeys::enterElsewhereClicksDefaultButton()
{
    QFETCH(QString, setting);
    QFETCH(QString, panelSetting);
    QFETCH(int, clicks);
    TestForm form;
    int defaultClicks = 0;
    form.OnNotify("DefClick", [&] { ++defaultClicks; });
    form.Load("object F: TTestForm\n" +
              OnPanel(panelSetting, Button("Def", setting + "    OnClick = DefClick\n")) +
              "  object G: TRadioGroup\n    Top = 40\n    Height = 80\n    ItemIndex = 0\n"
              "    Items.Strings = ('a' 'b')\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The focus goes to a radio choice and not to a push button, so that Enter is left for the
    // form's default button.
    form.Get<formlib::TRadioGroup>("G")->ItemButton(0)->setFocus();
    KeyToFocus(Qt::Key_Return);
    QCOMPARE(defaultClicks, clicks);
}

void TestKeys::keyPreview_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("consume");
    // itemIndex is the choice expected afterwards. The group starts at 0, so Down gives 1 when the
    // handler lets it through and leaves 0 when the handler consumes it.
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<int>("cancelClicks");
    QTest::newRow("arrow passed on") << int(Qt::Key_Down) << false << 1 << 0;
    QTest::newRow("arrow consumed") << int(Qt::Key_Down) << true << 0 << 0;
    QTest::newRow("escape passed on") << int(Qt::Key_Escape) << false << 0 << 1;
    QTest::newRow("escape consumed") << int(Qt::Key_Escape) << true << 0 << 0;
    // Neither the group nor the cancel button reacts to Q, but the preview must still see it; the
    // test expects the key in previewed for all rows.
    QTest::newRow("letter nobody takes") << int(Qt::Key_Q) << false << 0 << 0;
}

void TestKeys::keyPreview()
{
    QFETCH(int, key);
    QFETCH(bool, consume);
    QFETCH(int, itemIndex);
    QFETCH(int, cancelClicks);

    TestForm form;
    QList<int> previewed;
    int cancels = 0;
    // The key comes by reference, and setting it to 0 consumes it. It is recorded first, or the
    // list would hold 0 in place of the key.
    form.OnKey("FormKeyDown", [&](int& k, Qt::KeyboardModifiers) {
        previewed << k;
        if (consume)
            k = 0;
    });
    form.OnNotify("CancelClick", [&] { ++cancels; });
    form.Load("object F: TTestForm\n  KeyPreview = True\n  OnKeyDown = FormKeyDown\n" +
              Button("CancelButton", "    Cancel = True\n    OnClick = CancelClick\n") +
              "  object G: TRadioGroup\n    Top = 40\n    Height = 100\n    ItemIndex = 0\n"
              "    Items.Strings = ('a' 'b' 'c')\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* group = form.Get<formlib::TRadioGroup>("G");
    group->ItemButton(0)->setFocus();
    KeyToFocus(Qt::Key(key));
    // Seen once, however far the key travels up the parents.
    QCOMPARE(previewed, QList<int>{key});
    // Checked together with the cancel count, so a consumed key is shown to have reached neither
    // the focused choice nor the cancel button.
    QCOMPARE(group->ItemIndex(), itemIndex);
    QCOMPARE(cancels, cancelClicks);
}

// An OnKeyDown handler stored without KeyPreview = True sees no key the controls get.
void TestKeys::keyPreviewOffPreviewsNothing()
{
    TestForm form;
    int previewed = 0;
    int cancels = 0;
    form.OnKey("FormKeyDown", [&](int&, Qt::KeyboardModifiers) { ++previewed; });
    form.OnNotify("CancelClick", [&] { ++cancels; });
    form.Load("object F: TTestForm\n  KeyPreview = False\n  OnKeyDown = FormKeyDown\n" +
              Button("CancelButton", "    Cancel = True\n    OnClick = CancelClick\n") +
              "  object G: TRadioGroup\n    Top = 40\n    Height = 100\n    ItemIndex = 0\n"
              "    Items.Strings = ('a' 'b' 'c')\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* group = form.Get<formlib::TRadioGroup>("G");
    group->ItemButton(0)->setFocus();
    KeyToFocus(Qt::Key_Down);
    KeyToFocus(Qt::Key_Escape);
    // The choice moved and the cancel button was clicked, so both keys did arrive; the zero below
    // therefore means the handler was passed over and not that the keys were lost.
    QCOMPARE(group->ItemIndex(), 1);
    QCOMPARE(cancels, 1);
    QCOMPARE(previewed, 0);
}

void TestKeys::keysNoFormRuleTakesReachTheFocus_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // What TKeyTaker should have received. In the rows where a button takes the key the list is
    // empty and clicks is 1; in the others it is the reverse.
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<int>("clicks");
    const QList<int> none;
    QTest::newRow("escape, no cancel button")
        << "" << int(Qt::Key_Escape) << int(Qt::NoModifier) << QList<int>{Qt::Key_Escape} << 0;
    QTest::newRow("enter, no default button")
        << "" << int(Qt::Key_Return) << int(Qt::NoModifier) << QList<int>{Qt::Key_Return} << 0;
    // Ctrl itself comes first, as a key of its own.
    QTest::newRow("ctrl+tab, no pages") << "" << int(Qt::Key_Tab) << int(Qt::ControlModifier)
                                        << QList<int>{Qt::Key_Control, Qt::Key_Tab} << 0;
    QTest::newRow("escape, a cancel button")
        << "    Cancel = True\n"
        << int(Qt::Key_Escape) << int(Qt::NoModifier) << none << 1;
    QTest::newRow("enter, a default button")
        << "    Default = True\n"
        << int(Qt::Key_Return) << int(Qt::NoModifier) << none << 1;
}

// Esc, Enter and Ctrl+Tab that no button or page control of the form takes go on to the
// focused control; taken, they go no further.
void TestKeys::keysNoFormRuleTakesReachTheFocus()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, taken);
    QFETCH(int, clicks);
    TestForm form;
    int clicked = 0;
    form.OnNotify("ButtonClick", [&] { ++clicked; });
    form.Load("object F: TTestForm\n" + Button("B", button + "    OnClick = ButtonClick\n") +
              "  object Taker: TKeyTaker\n    Left = 100\n    Width = 50\n    Height = 20\n"
              "  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* taker = form.Get<TKeyTaker>("Taker");
    taker->setFocus();
    // Checked before the key is sent, so that a focus that did not move is not mistaken for a key
    // that went astray.
    QCOMPARE(QApplication::focusWidget(), taker);
    KeyToFocus(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(taker->taken, taken);
    QCOMPARE(clicked, clicks);
}

void TestKeys::ctrlTabOnTabStripKeepsFocusThere()
{
    TestForm form;
    form.Load(pagesForm);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* pages = form.Get<formlib::TPageControl>("PC");
    // Nothing in the test sets the focus: the tab strip has it as soon as the form is active.
    QCOMPARE(QApplication::focusWidget(), pages->tabBar());
    // From page 0 the first press gives 1, the next 2, the third wraps round to 0 and the fourth
    // gives 1 again.
    const QList<int> expected{1, 2, 0, 1};
    for (const int index : expected) {
        KeyToFocus(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), index);
        QCOMPARE(QApplication::focusWidget(), pages->tabBar());
    }
    // Shift turns the pages backwards: from 1, where the loop ended, to 0.
    KeyToFocus(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentIndex(), 0);
    // Shift+Tab can also arrive as Key_Backtab, and it has to turn back in the same way. From 0 it
    // wraps round to the last page, 2.
    KeyToFocus(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentIndex(), 2);
}

void TestKeys::ctrlTabTurnsThePagesAroundTheFocus_data()
{
    QTest::addColumn<QString>("focusOn");
    // Both page controls start at page 0, so the pair 0 and 1 means that the lower one turned and
    // the upper one stayed.
    QTest::addColumn<int>("upperPage");
    QTest::addColumn<int>("lowerPage");
    QTest::newRow("on the lower pages") << "InLower" << 0 << 1;
    QTest::newRow("on the upper pages") << "InUpper" << 1 << 0;
    // Outside lies on neither page control. Upper is loaded first, so it is the one expected to
    // turn.
    QTest::newRow("outside any pages: the first page control") << "Outside" << 1 << 0;
}

// Two page controls, one above the other: Ctrl+Tab turns the pages the focus is on, and the
// first page control where the focus is on none.
void TestKeys::ctrlTabTurnsThePagesAroundTheFocus()
{
    QFETCH(QString, focusOn);
    QFETCH(int, upperPage);
    QFETCH(int, lowerPage);
    // Builds the text of one page control with three sheets. The name also starts the sheets'
    // names, giving UpperOne and LowerOne, so the two controls share no names. The button sits on
    // the first sheet, the one showing at the start, where it can take the focus.
    const auto pages = [](const QString& name, int top, const QString& button) {
        return QString("  object %1: TPageControl\n    Top = %2\n    Width = 200\n"
                       "    Height = 100\n"
                       "    object %1One: TTabSheet\n      Caption = 'One'\n"
                       "      object %3: TButton\n      end\n    end\n"
                       "    object %1Two: TTabSheet\n      Caption = 'Two'\n    end\n"
                       "    object %1Three: TTabSheet\n      Caption = 'Three'\n    end\n  end\n")
            .arg(name)
            .arg(top)
            .arg(button);
    };
    TestForm form;
    // Upper covers 0 to 100, Lower 110 to 210, and Outside starts at 220, so none of them overlaps
    // another within the height of 260.
    form.Load("object F: TTestForm\n  ClientWidth = 300\n  ClientHeight = 260\n" +
              pages("Upper", 0, "InUpper") + pages("Lower", 110, "InLower") +
              Button("Outside", "    Left = 210\n    Top = 220\n") + "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Get<formlib::TButton>(focusOn)->setFocus();
    // Without the focus on the named button, the key would test another row's case.
    QCOMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>(focusOn));
    KeyToFocus(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(form.Get<formlib::TPageControl>("Upper")->currentIndex(), upperPage);
    QCOMPARE(form.Get<formlib::TPageControl>("Lower")->currentIndex(), lowerPage);
}

void TestKeys::arrowKeysMoveChoice()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object G: TRadioGroup\n    Height = 100\n    ItemIndex = 0\n"
              "    Items.Strings = ('a' 'b' 'c')\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* group = form.Get<formlib::TRadioGroup>("G");
    // The checked item has the focus at the start without any setFocus, since ItemIndex is 0.
    QCOMPARE(QApplication::focusWidget(), group->ItemButton(0));
    KeyToFocus(Qt::Key_Down);
    QCOMPARE(group->ItemIndex(), 1);
    // The focus has to move along with the choice: Up is sent to whatever has the focus, and it is
    // from item 1 that it leads back to 0.
    QCOMPARE(QApplication::focusWidget(), group->ItemButton(1));
    KeyToFocus(Qt::Key_Up);
    QCOMPARE(group->ItemIndex(), 0);
}

// A key may come unaccepted, from a widget handing on one it left: the form takes it, or hands
// it on, once all the same, and answers that it is done with it.
void TestKeys::keysSentUnacceptedAreTakenOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("previews");
    QTest::addColumn<int>("cancelClicks");
    QTest::newRow("escape to the cancel button") << int(Qt::Key_Escape) << true << 1 << 1;
    QTest::newRow("letter handed on") << int(Qt::Key_Q) << true << 1 << 0;
    // A hidden form previews nothing and clicks nothing, yet the test still expects the event to
    // come back accepted.
    QTest::newRow("escape to a hidden form") << int(Qt::Key_Escape) << false << 0 << 0;
}

void TestKeys::keysSentUnacceptedAreTakenOnce()
{
    QFETCH(int, key);
    QFETCH(bool, shown);
    QFETCH(int, previews);
    QFETCH(int, cancelClicks);
    TestForm form;
    int previewed = 0;
    int cancels = 0;
    form.OnKey("FormKeyDown", [&](int&, Qt::KeyboardModifiers) { ++previewed; });
    form.OnNotify("CancelClick", [&] { ++cancels; });
    form.Load("object F: TTestForm\n  KeyPreview = True\n  OnKeyDown = FormKeyDown\n" +
              Button("CancelButton", "    Cancel = True\n    OnClick = CancelClick\n") +
              Button("Other", "    Left = 100\n") + "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* other = form.Get<formlib::TButton>("Other");
    other->setFocus();
    // Hidden only after it was active and Other was given the focus, so that this row differs from
    // the first in visibility alone.
    if (!shown)
        form.Hide();
    // Sent straight to the button instead of through KeyToFocus, so that the test holds the event
    // and can set and read its accepted flag.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // A new key event starts out accepted. Clearing the flag makes it look like one that another
    // widget has left, and lets the check after sending show that it was set again.
    press.ignore();
    QApplication::sendEvent(other, &press);
    QVERIFY(press.isAccepted());
    // A count of one, and not merely more than none: a key taken on arrival and again on its way
    // up would be counted twice.
    QCOMPARE(previewed, previews);
    QCOMPARE(cancels, cancelClicks);
}

// A key posted to a control goes by the form's rules as one sent does, also right after a key
// the form handed on to its control.
void TestKeys::keyPostedAfterOneHandedOnIsTaken()
{
    TestForm form;
    int cancels = 0;
    form.OnNotify("CancelClick", [&] { ++cancels; });
    form.Load("object F: TTestForm\n" +
              Button("CancelButton", "    Cancel = True\n    OnClick = CancelClick\n") +
              Button("Other", "    Left = 100\n") + "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* other = form.Get<formlib::TButton>("Other");
    other->setFocus();
    // Nothing on the form answers Q, so it is handed on to the button. It may live on the stack
    // because sendEvent returns only after delivery and does not take the event over.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q");
    QApplication::sendEvent(other, &letter);
    // A posted event belongs to the queue, which deletes it after delivery, so it has to be made
    // with new.
    QCoreApplication::postEvent(other,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // Delivers the waiting key press at once, without running an event loop, so the count can be
    // checked on the next line.
    QCoreApplication::sendPostedEvents(other, QEvent::KeyPress);
    QCOMPARE(cancels, 1);
}

// A form's keys go with it: a window made afterwards in the memory the form had gets its keys
// as any other window.
void TestKeys::windowMadeWhereAFormWasGetsItsKeys()
{
    // A plain window that is no form and merely records its keys. A local class cannot have
    // Q_OBJECT, but overriding a virtual handler does not need it.
    class KeyKeeper : public QWidget {
    public:
        QList<int> keys;

    protected:
        void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
    };
    // One buffer holds first the form and then the window, so that both have the same address.
    // Leaving that to the heap would make the reuse a matter of chance.
    alignas(TestForm) std::byte place[sizeof(TestForm)];
    auto* form = new (place) TestForm;
    form->Load("object F: TTestForm\nend");
    form->Show();
    const bool exposed = QTest::qWaitForWindowExposed(form);
    // An object made by placement new is ended by calling its destructor; delete would try to free
    // the stack buffer.
    form->~TestForm();
    // Checked only now because a failing QVERIFY returns from the function, which would leave the
    // form undestroyed in a buffer that is going away.
    QVERIFY(exposed);
    // The window has to fit into the room the form had; if KeyKeeper outgrows it, the build stops
    // here.
    static_assert(sizeof(KeyKeeper) <= sizeof(TestForm));
    auto* window = new (place) KeyKeeper;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(window, &press);
    // Copied out so that the window can be destroyed before the comparison, which may return
    // early.
    const QList<int> reached = window->keys;
    window->~KeyKeeper();
    QCOMPARE(reached, QList<int>{Qt::Key_A});
}

// A control of the program's own that answers Enter as a button does: the key it took goes to
// no default button, nor to the control again as a key press.
void TestKeys::enterTakenByTheFocusedControlGoesNoFurther()
{
    class TEnterTaker : public QWidget, public formlib::TControl {
    public:
        explicit TEnterTaker(QWidget* parent) : QWidget(parent), TControl(this)
        {
            // Lets the widget take the focus by click and by Tab, as a button can.
            setFocusPolicy(Qt::StrongFocus);
        }
        int enters = 0;
        QList<int> pressed;
        // The form asks the focused control here before its own default button. Answering true
        // claims the key; keys other than Enter get false and are left to the form.
        bool TakeFormKey(formlib::FormKey key) override
        {
            // The comparison adds 1 for Enter and 0 for any other form key, so enters counts just
            // the claimed ones.
            enters += key == formlib::FormKey::Enter;
            return key == formlib::FormKey::Enter;
        }

    protected:
        void keyPressEvent(QKeyEvent* event) override { pressed << event->key(); }
    };
    TestForm form;
    int defaults = 0;
    form.OnNotify("DefClick", [&] { ++defaults; });
    form.Load("object F: TTestForm\n" +
              Button("Def", "    Default = True\n    OnClick = DefClick\n") + "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // This class is not registered for form text, so the control is made in code. Def's parent
    // widget becomes its parent, which puts it on the same form as the default button and makes
    // that widget its owner.
    auto* taker = new TEnterTaker(form.Get<formlib::TButton>("Def")->parentWidget());
    taker->setGeometry(100, 0, 50, 25);
    // A child added to a parent already on screen stays hidden until it is shown, and a hidden
    // widget does not get the focus.
    taker->show();
    taker->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), taker);
    KeyToFocus(Qt::Key_Return);
    // The three counts belong together: the key was claimed once, did not come again as a key
    // press, and did not click Def.
    QCOMPARE(taker->enters, 1);
    QCOMPARE(taker->pressed, QList<int>{});
    QCOMPARE(defaults, 0);
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the classes with Q_OBJECT are declared in this source and not in a header.
QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
