// Forms on screen: modal showing, closing, the keyboard, focus rules, placement and size.
#include "formlib/modalresult.h"
#include "formlib/tapplication.h"
#include "formlib/tbutton.h"
#include "formlib/tpagecontrol.h"
#include "formlib/tpanel.h"
#include "formlib/tradiogroup.h"
#include "formlib/ttabsheet.h"
#include "testform.h"

#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QWindow>
#include <QtTest>
#include <functional>

namespace {

// Builds the stored text of one 75 by 25 button to be placed straight inside a form's text. The
// extra text goes in verbatim before the closing "end", so each property line in it must bring its
// own line break; without Left or Top in it the button stores no position.
QString Button(const QString& name, const QString& extra = {})
{
    // Both arguments go into one arg() call, which fills the places in a single pass, so a percent
    // sign with a digit inside extra would not be taken for a place to fill.
    return QString("  object %1: TButton\n    Width = 75\n    Height = 25\n%2  end\n")
        .arg(name, extra);
}

// Runs step once the event loop that is about to start (a ShowModal) is running.
void Later(std::function<void()> step)
{
    // A zero timer fires only when an event loop gets to it, so the step has to be queued before
    // the blocking call that starts the loop. Steps capture the test's locals by reference, so
    // that loop must run before the test function returns.
    QTimer::singleShot(0, qApp, std::move(step));
}

// The receiver is looked up at the moment of the call, so the tests first wait for the window to
// be active. When a key moves the focus, the next call follows it to the new widget.
void KeyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Three pages: a chosen group, a group with nothing chosen, a button; then a button
// after the page control.
const char* const pagesForm = R"(object F: TTestForm
  ClientWidth = 400
  ClientHeight = 300
  object PC: TPageControl
    Width = 300
    Height = 200
    TabOrder = 0
    object P1: TTabSheet
      Caption = 'One'
      object G1: TRadioGroup
        Left = 8
        Top = 8
        Width = 120
        Height = 100
        ItemIndex = 0
        Items.Strings = ('a' 'b' 'c')
      end
    end
    object P2: TTabSheet
      Caption = 'Two'
      object G2: TRadioGroup
        Left = 8
        Top = 8
        Width = 120
        Height = 100
        Items.Strings = ('x' 'y')
      end
    end
    object P3: TTabSheet
      Caption = 'Three'
      object B3: TButton
        Left = 8
        Top = 8
      end
    end
  end
  object After: TButton
    Left = 310
    Top = 10
    TabOrder = 1
  end
end
)";

} // namespace

// Qt Test runs each private slot as a test, in the order declared. A slot whose name ends in _data
// fills a table for the slot it is named after, which then runs once per row and reads the columns
// with QFETCH. The tests build their forms as locals, so no form carries over, except in
// mainFormEndsRun, which keeps one for both of its rows.
class TestForms : public QObject {
    Q_OBJECT
private slots:
    void nestedModal();
    void windowActiveBeforeModalGetsKeyboardBack();
    void staleModalResultDoesNotEndShowModal();
    void closingModalForm_data();
    void closingModalForm();
    void escapeClicksCancelButton_data();
    void escapeClicksCancelButton();
    void escapeDoesNotCloseModalFormByItself();
    void enterAndSpaceClickFocusedButton_data();
    void enterAndSpaceClickFocusedButton();
    void enterElsewhereClicksDefaultButton_data();
    void enterElsewhereClicksDefaultButton();
    void modalResultCopiedBeforeOnClick();
    void keyPreview_data();
    void keyPreview();
    void focusOnActivation_data();
    void focusOnActivation();
    void hiddenWindowKeepsFocus();
    void lateActivationOfHiddenWindowKeepsFocus();
    void tabFromTabStripGoesToChosenChoice();
    void pageChangeMovesFocus();
    void ctrlTabOnTabStripKeepsFocusThere();
    void arrowKeysMoveChoice();
    void clickingChoiceChoosesAndFocuses();
    void screenCenterArithmetic_data();
    void screenCenterArithmetic();
    void centredOnFirstShowOnly();
    void dialogBorder();
    void sizeableBorder_data();
    void sizeableBorder();
    void storedVisibleShowsForm();
    void titleIsCaption_data();
    void titleIsCaption();
    void scrollsWhenSmallerThanControls();
    void mainFormEndsRun_data();
    void mainFormEndsRun();
};

// A modal form opens a second one from a click handler. The click gives A the result 2 before the
// handler runs, yet A has to stay on screen until the handler, and with it B's own ShowModal, is
// over. The list of events records that order.
void TestForms::nestedModal()
{
    TestForm a;
    TestForm b;
    QStringList events;
    a.OnNotify("OpenB", [&] {
        events << QString("A handler, A result %1").arg(a.ModalResult());
        // Queued before b.ShowModal() blocks, so it runs inside B's loop, where both forms can be
        // seen at once.
        Later([&] {
            events << QString("B shown %1, A shown %2").arg(b.isVisible()).arg(a.isVisible());
            b.Get<formlib::TButton>("Ok")->Click();
        });
        events << QString("B returned %1").arg(b.ShowModal());
    });
    a.Load("object A: TTestForm\n" + Button("Open", "    ModalResult = 2\n    OnClick = OpenB\n") +
           "end");
    b.Load("object B: TTestForm\n" + Button("Ok", "    ModalResult = 1\n") + "end");

    // A's own loop delivers this click. The handler then runs B's loop inside it, so the click is
    // not over until B has returned.
    Later([&] { QTest::mouseClick(a.Get<formlib::TButton>("Open"), Qt::LeftButton); });
    QCOMPARE(a.ShowModal(), formlib::mrCancel);
    QCOMPARE(events,
             QStringList({"A handler, A result 2", "B shown 1, A shown 1", "B returned 1"}));
    QVERIFY(!a.isVisible());
    QVERIFY(!b.isVisible());
}

// A is shown without a modal loop and opens B, which opens C. When both have closed, the keyboard
// must be back in A, on the very button that was clicked.
void TestForms::windowActiveBeforeModalGetsKeyboardBack()
{
    TestForm a;
    TestForm b;
    TestForm c;
    a.OnNotify("OpenB", [&] {
        Later([&] {
            QVERIFY(QTest::qWaitForWindowActive(&b));
            QTest::mouseClick(b.Get<formlib::TButton>("Open"), Qt::LeftButton);
        });
        b.ShowModal();
    });
    // C is closed from a step in its own loop. Only then does c.ShowModal() return and let B's
    // click finish.
    b.OnNotify("OpenC", [&] {
        Later([&] {
            QVERIFY(QTest::qWaitForWindowActive(&c));
            c.Close();
        });
        c.ShowModal();
    });
    a.Load("object A: TTestForm\n" + Button("Other") +
           Button("Open", "    Left = 100\n    OnClick = OpenB\n") + "end");
    // ModalResult = 1 makes B end as soon as its handler returns from C, so the two modal forms go
    // away one straight after the other.
    b.Load("object B: TTestForm\n" + Button("Open", "    ModalResult = 1\n    OnClick = OpenC\n") +
           "end");
    c.Load("object C: TTestForm\nend");
    a.Show();
    QVERIFY(QTest::qWaitForWindowActive(&a));
    // Returns only after both nested ShowModal calls have ended, which is why B can be checked as
    // hidden on the next line.
    QTest::mouseClick(a.Get<formlib::TButton>("Open"), Qt::LeftButton);
    QVERIFY(!b.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&a));
    // "Other" is stored before "Open", so focus that merely fell back to the first button would
    // not pass. The check is retried because the focus may arrive a little later than the
    // activation.
    QTRY_COMPARE(QApplication::focusWidget(), a.Get<formlib::TButton>("Open"));
}

// The first run leaves mrOk in the form, where it stays readable after ShowModal has returned. The
// second run must start again from mrNone, or the old result would end it or be returned in place
// of its own.
void TestForms::staleModalResultDoesNotEndShowModal()
{
    TestForm form;
    form.Load("object F: TTestForm\n" + Button("Ok", "    ModalResult = 1\n") + "end");
    Later([&] { form.Get<formlib::TButton>("Ok")->Click(); });
    QCOMPARE(form.ShowModal(), formlib::mrOk);
    QCOMPARE(form.ModalResult(), formlib::mrOk);

    // Set only by a step inside the second loop, so it stays false if that ShowModal returns
    // without having run the loop or still holds the old result.
    bool ranWhileShown = false;
    Later([&] {
        ranWhileShown = form.isVisible() && form.ModalResult() == formlib::mrNone;
        form.Close();
    });
    QCOMPARE(form.ShowModal(), formlib::mrCancel);
    QVERIFY(ranWhileShown);
}

// Both ways to close, the window's close box and a call from code, must give the same result.
void TestForms::closingModalForm_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("title-bar close box") << true;
    QTest::newRow("Close()") << false;
}

// The Ok button would give mrOk but is never clicked, so the mrCancel has to come from the closing
// itself.
void TestForms::closingModalForm()
{
    QFETCH(bool, closeBox);
    TestForm form;
    form.Load("object F: TTestForm\n" + Button("Ok", "    ModalResult = 1\n") + "end");
    Later([&] {
        // The window handle exists only once the form has its native window, so it is fetched
        // inside the step, after ShowModal has shown the form.
        if (closeBox)
            form.windowHandle()->close();
        else
            form.Close();
    });
    QCOMPARE(form.ShowModal(), formlib::mrCancel);
    QVERIFY(!form.isVisible());
}

// Each row gives the cancel button's extra properties, the control that has the focus, the
// modifiers held with Escape and the number of clicks expected. The modifiers travel as int and
// are turned back into flags in the test.
void TestForms::escapeClicksCancelButton_data()
{
    QTest::addColumn<QString>("cancelSetting");
    QTest::addColumn<QString>("focusOn");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");

    const QString cancel = "    Cancel = True\n";
    QTest::newRow("plain") << cancel << "Other" << int(Qt::NoModifier) << 1;
    QTest::newRow("from a radio choice") << cancel << "Choice" << int(Qt::NoModifier) << 1;
    // The keypad flag tells where a key sits, not that a second key is held, so Escape with it
    // still counts as plain. Shift, Ctrl and Alt do make it a different key press.
    QTest::newRow("keypad flag does not count")
        << cancel << "Other" << int(Qt::KeypadModifier) << 1;
    QTest::newRow("shift") << cancel << "Other" << int(Qt::ShiftModifier) << 0;
    QTest::newRow("ctrl") << cancel << "Other" << int(Qt::ControlModifier) << 0;
    QTest::newRow("alt") << cancel << "Other" << int(Qt::AltModifier) << 0;
    QTest::newRow("cancel button disabled") << cancel + "    Enabled = False\n"
                                            << "Other" << int(Qt::NoModifier) << 0;
    QTest::newRow("no cancel button") << QString() << "Other" << int(Qt::NoModifier) << 0;
}

// Escape goes to whatever has the focus and must reach the cancel button from there. The second
// button counts its clicks too, so that Escape clicking the focused button would show.
void TestForms::escapeClicksCancelButton()
{
    QFETCH(QString, cancelSetting);
    QFETCH(QString, focusOn);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);

    TestForm form;
    int cancelClicks = 0;
    int otherClicks = 0;
    form.OnNotify("CancelClick", [&] { ++cancelClicks; });
    form.OnNotify("OtherClick", [&] { ++otherClicks; });
    form.Load("object F: TTestForm\n" +
              Button("CancelButton", cancelSetting + "    OnClick = CancelClick\n") +
              Button("Other", "    Left = 100\n    OnClick = OtherClick\n") +
              "  object G: TRadioGroup\n    Top = 40\n    Height = 80\n    ItemIndex = 0\n"
              "    Items.Strings = ('a' 'b')\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The group is not itself the target here: each choice is a radio button of its own, and that
    // button is what takes the key.
    if (focusOn == "Choice")
        form.Get<formlib::TRadioGroup>("G")->ItemButton(0)->setFocus();
    else
        form.Get<formlib::TButton>(focusOn)->setFocus();
    KeyToFocus(Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(cancelClicks, clicks);
    QCOMPARE(otherClicks, 0);
}

// Escape ends a modal form only through a cancel button that the user can reach. With none, or
// with one on a hidden panel, the form stays up and its result stays mrNone.
void TestForms::escapeDoesNotCloseModalFormByItself()
{
    // The button has no Visible = False of its own, only its panel has, so the search for a cancel
    // button must take the parents into account.
    const QString cancelOnHiddenPanel =
        "  object P: TPanel\n    Visible = False\n"
        "    object CancelButton: TButton\n      Cancel = True\n      ModalResult = 2\n"
        "    end\n  end\n";
    for (const QString& extra : {QString(), cancelOnHiddenPanel}) {
        TestForm form;
        form.Load("object F: TTestForm\n" + Button("Other", "    ModalResult = 1\n") + extra +
                  "end");
        bool stillShown = false;
        // If the window never becomes active the step closes the form. ShowModal then returns
        // mrCancel and the test fails, where it would otherwise wait for a click that never comes.
        Later([&] {
            if (!QTest::qWaitForWindowActive(&form))
                return form.Close();
            KeyToFocus(Qt::Key_Escape);
            stillShown = form.isVisible() && form.ModalResult() == formlib::mrNone;
            // Ends the loop with a result of its own, mrOk. Had Escape clicked the hidden button,
            // its ModalResult = 2 would have been seen on the line above.
            form.Get<formlib::TButton>("Other")->Click();
        });
        QCOMPARE(form.ShowModal(), formlib::mrOk);
        QVERIFY(stillShown);
    }
}

// Keypad Enter is a key code of its own and comes with the keypad flag, so the row sends both.
void TestForms::enterAndSpaceClickFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

// The focus is moved to the second button, so a key that went to the first button of the form
// instead would be counted by the wrong handler.
void TestForms::enterAndSpaceClickFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TestForm form;
    int firstClicks = 0;
    int secondClicks = 0;
    form.OnNotify("FirstClick", [&] { ++firstClicks; });
    form.OnNotify("SecondClick", [&] { ++secondClicks; });
    form.Load("object F: TTestForm\n" + Button("First", "    OnClick = FirstClick\n") +
              Button("Second", "    Left = 100\n    OnClick = SecondClick\n") + "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Get<formlib::TButton>("Second")->setFocus();
    KeyToFocus(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(secondClicks, 1);
    QCOMPARE(firstClicks, 0);
}

// The setting goes into the button's stored text. A disabled default button must ignore Enter just
// as if there were none.
void TestForms::enterElsewhereClicksDefaultButton_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("clicks");
    QTest::newRow("default button") << "    Default = True\n" << 1;
    QTest::newRow("disabled default button") << "    Default = True\n    Enabled = False\n" << 0;
    QTest::newRow("no default button") << "" << 0;
}

void TestForms::enterElsewhereClicksDefaultButton()
{
    QFETCH(QString, setting);
    QFETCH(int, clicks);
    TestForm form;
    int defaultClicks = 0;
    form.OnNotify("DefClick", [&] { ++defaultClicks; });
    form.Load("object F: TTestForm\n" + Button("Def", setting + "    OnClick = DefClick\n") +
              "  object G: TRadioGroup\n    Top = 40\n    Height = 80\n    ItemIndex = 0\n"
              "    Items.Strings = ('a' 'b')\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The focus is on a radio choice and not on a button, because a focused button would take
    // Return for itself and the default button would not come into play.
    form.Get<formlib::TRadioGroup>("G")->ItemButton(0)->setFocus();
    KeyToFocus(Qt::Key_Return);
    QCOMPARE(defaultClicks, clicks);
}

// The handler reads the form's result while the click is still being handled, so it sees 1 only if
// the button's ModalResult was copied first. The starting value -1 means that the handler never
// ran; -2 is written over the result when the click did not move the focus to Ok.
void TestForms::modalResultCopiedBeforeOnClick()
{
    TestForm form;
    int seen = -1;
    form.OnNotify("OkClick", [&] { seen = form.ModalResult(); });
    form.Load("object F: TTestForm\n" + Button("Other") +
              Button("Ok", "    Left = 100\n    ModalResult = 1\n    OnClick = OkClick\n") + "end");
    Later([&] {
        if (!QTest::qWaitForWindowActive(&form))
            return form.Close();
        QTest::mouseClick(form.Get<formlib::TButton>("Ok"), Qt::LeftButton);
        // The click took the focus as well.
        if (QApplication::focusWidget() != form.Get<formlib::TButton>("Ok"))
            seen = -2;
    });
    QCOMPARE(form.ShowModal(), formlib::mrOk);
    QCOMPARE(seen, formlib::mrOk);
}

// Each row says whether the form's handler swallows the key, and which choice and how many cancel
// clicks follow. Down passed on moves the choice from 0 to 1; swallowed, it leaves 0. Escape
// passed on clicks the cancel button once; swallowed, not at all.
void TestForms::keyPreview_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("consume");
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<int>("cancelClicks");
    QTest::newRow("arrow passed on") << int(Qt::Key_Down) << false << 1 << 0;
    QTest::newRow("arrow consumed") << int(Qt::Key_Down) << true << 0 << 0;
    QTest::newRow("escape passed on") << int(Qt::Key_Escape) << false << 0 << 1;
    QTest::newRow("escape consumed") << int(Qt::Key_Escape) << true << 0 << 0;
    QTest::newRow("letter nobody takes") << int(Qt::Key_Q) << false << 0 << 0;
}

// With KeyPreview on, the form's handler sees a key before the focused control does. It gets the
// key by reference, and setting it to 0 stops everything that would have followed.
void TestForms::keyPreview()
{
    QFETCH(int, key);
    QFETCH(bool, consume);
    QFETCH(int, itemIndex);
    QFETCH(int, cancelClicks);

    TestForm form;
    QList<int> previewed;
    int cancels = 0;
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
    QCOMPARE(group->ItemIndex(), itemIndex);
    QCOMPARE(cancels, cancelClicks);
}

// An item index of -1 stands for a group with nothing chosen. The test compares the expected text
// only with "Second"; any other text means the choice with index 1.
void TestForms::focusOnActivation_data()
{
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing chosen: the first button by tab order") << -1 << "Second";
    QTest::newRow("a choice made: that choice") << 1 << "choice 1";
}

// The tab order is G, Second, P with Third inside it, then First, which differs from the stored
// order, so following the stored order would give another control. G comes first but can take the
// focus only through a chosen item; with none it is passed over for Second.
void TestForms::focusOnActivation()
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
    // The two branches have unrelated pointer types, so one is cast to QWidget* to give the
    // expression a common type.
    QWidget* want = expected == "Second"
                        ? static_cast<QWidget*>(form.Get<formlib::TButton>("Second"))
                        : form.Get<formlib::TRadioGroup>("G")->ItemButton(1);
    QCOMPARE(focus, want);
    QCOMPARE(form.ActiveControl(), want);

    // Tab then walks the TabOrder, into the panel and out again.
    KeyToFocus(Qt::Key_Tab);
    // One step on from where the focus started: from Second into the panel to Third, or from the
    // chosen item to Second.
    QCOMPARE(QApplication::focusWidget(), expected == "Second"
                                              ? form.Get<formlib::TButton>("Third")
                                              : form.Get<formlib::TButton>("Second"));
}

// Hiding and showing a form again must not repeat the choice of a first control: the focus stays
// on Second, not on First, which had it after the first show.
void TestForms::hiddenWindowKeepsFocus()
{
    TestForm form;
    form.Load("object F: TTestForm\n" + Button("First") + Button("Second", "    Left = 100\n") +
              "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("First"));
    form.Get<formlib::TButton>("Second")->setFocus();
    form.Hide();
    // Waits until the hiding has taken effect, since otherwise the later wait for activation could
    // be met by the old active state.
    QTRY_VERIFY(!form.isActiveWindow());
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("Second"));
}

// As above, but here the form is activated once more while hidden. Qt's own focus widget then
// changes, so the form has to remember its active control apart from Qt.
void TestForms::lateActivationOfHiddenWindowKeepsFocus()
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
    // Pins down the premise: Qt really has moved its focus to First. Without that, the check that
    // ActiveControl still says Second would prove nothing.
    QCOMPARE(form.focusWidget(), form.Get<formlib::TButton>("First"));
    QCOMPARE(form.ActiveControl(), form.Get<formlib::TButton>("Second"));
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(QApplication::focusWidget(), form.Get<formlib::TButton>("Second"));
}

// Walks from the tab strip into the page and out of the page control. While the strip has the
// keyboard, ActiveControl names the page control and not the inner tab bar.
void TestForms::tabFromTabStripGoesToChosenChoice()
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

// Ctrl+Tab pressed inside a page changes the page and takes the focus along. Pages wrap round:
// from P1 back to P3, forward to P1 again and on to P2.
void TestForms::pageChangeMovesFocus()
{
    TestForm form;
    form.Load(pagesForm);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* pages = form.Get<formlib::TPageControl>("PC");
    auto* g1 = form.Get<formlib::TRadioGroup>("G1");
    g1->ItemButton(0)->setFocus();

    // Qt reports Shift+Tab as the Backtab key, so that is what a real Ctrl+Shift+Tab looks like.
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

// With the focus on the strip itself, changing pages leaves it there. From page 0, four presses
// give 1, 2, 0, 1, with the wrap at the third.
void TestForms::ctrlTabOnTabStripKeepsFocusThere()
{
    TestForm form;
    form.Load(pagesForm);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* pages = form.Get<formlib::TPageControl>("PC");
    QCOMPARE(QApplication::focusWidget(), pages->tabBar());
    const QList<int> expected{1, 2, 0, 1};
    for (const int index : expected) {
        KeyToFocus(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), index);
        QCOMPARE(QApplication::focusWidget(), pages->tabBar());
    }
    // Both forms of the backward key are tried, Tab with Shift and Backtab. They go from page 1 to
    // 0 and then wrap to 2.
    KeyToFocus(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentIndex(), 0);
    KeyToFocus(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentIndex(), 2);
}

// An arrow key must move the focus together with the choice, because the next key goes to the
// radio button that has the focus.
void TestForms::arrowKeysMoveChoice()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object G: TRadioGroup\n    Height = 100\n    ItemIndex = 0\n"
              "    Items.Strings = ('a' 'b' 'c')\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* group = form.Get<formlib::TRadioGroup>("G");
    QCOMPARE(QApplication::focusWidget(), group->ItemButton(0));
    KeyToFocus(Qt::Key_Down);
    QCOMPARE(group->ItemIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), group->ItemButton(1));
    KeyToFocus(Qt::Key_Up);
    QCOMPARE(group->ItemIndex(), 0);
}

// No ItemIndex is stored and a button comes first, so both the choice and the focus must come from
// the click.
void TestForms::clickingChoiceChoosesAndFocuses()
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

// The position is half the difference of the sizes, never below 0. For 1025 by 769 and 564 by 410
// the differences 461 and 359 give 230 and 179. One pixel too wide gives -1 / 2, which integer
// division already makes 0, so it is the last row, with differences of -360 and -420, that shows
// the lower limit.
void TestForms::screenCenterArithmetic_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("even") << QSize(1024, 768) << QSize(564, 410) << QPoint(230, 179);
    QTest::newRow("odd differences round down")
        << QSize(1025, 769) << QSize(564, 410) << QPoint(230, 179);
    QTest::newRow("exactly the screen") << QSize(800, 600) << QSize(800, 600) << QPoint(0, 0);
    QTest::newRow("one pixel too wide") << QSize(800, 600) << QSize(801, 300) << QPoint(0, 150);
    QTest::newRow("much larger") << QSize(640, 480) << QSize(1000, 900) << QPoint(0, 0);
}

// Takes plain sizes and no form, so the rows do not depend on the screen the tests run on.
void TestForms::screenCenterArithmetic()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, position);
    QCOMPARE(formlib::ScreenCenterPosition(screen, window), position);
}

// poScreenCenter counts for the first show only. Afterwards a position set from code must outlast
// hiding and showing again.
void TestForms::centredOnFirstShowOnly()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Position = poScreenCenter\n  Width = 301\n  Height = 201\n"
              "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(QPoint(form.Left(), form.Top()),
             formlib::ScreenCenterPosition(screen, QSize(form.Width(), form.Height())));
    // Makes sure that the form is smaller than the screen; otherwise the comparison above could
    // hold just by both sides being 0.
    QVERIFY(form.Left() > 0);
    form.SetLeft(10);
    form.SetTop(20);
    form.Hide();
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(QPoint(form.Left(), form.Top()), QPoint(10, 20));
}

// A dialog cannot be resized: its smallest and largest size both equal the stored client size. The
// limits and window flags are checked before the form is shown, so they must come from loading
// alone.
void TestForms::dialogBorder()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Left = 30\n  Top = 40\n  BorderStyle = bsDialog\n"
              "  ClientWidth = 320\n  ClientHeight = 240\nend");
    QCOMPARE(form.minimumSize(), QSize(320, 240));
    QCOMPARE(form.maximumSize(), QSize(320, 240));
    QCOMPARE(form.ClientWidth(), 320);
    QCOMPARE(form.windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // No Position is stored, so the window appears at its stored Left and Top.
    QCOMPARE(QPoint(form.Left(), form.Top()), QPoint(30, 40));
    QCOMPARE(form.size(), QSize(320, 240));
}

// The first row stores no BorderIcons and expects all three title-bar buttons; an empty set, in
// contrast, removes them all.
void TestForms::sizeableBorder_data()
{
    QTest::addColumn<QString>("icons");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("minimize");
    QTest::addColumn<bool>("maximize");
    QTest::newRow("default") << "" << true << true << true;
    QTest::newRow("system menu only") << "  BorderIcons = [biSystemMenu]\n"
                                      << true << false << false;
    QTest::newRow("no maximize") << "  BorderIcons = [biSystemMenu, biMinimize]\n"
                                 << true << true << false;
    QTest::newRow("none") << "  BorderIcons = []\n" << false << false << false;
}

// Width and Height are stored here in place of the client size, and they measure the window with
// its frame. With a frame 2 pixels wider than the client area, 330 would leave a ClientWidth of
// 328.
void TestForms::sizeableBorder()
{
    QFETCH(QString, icons);
    QFETCH(bool, close);
    QFETCH(bool, minimize);
    QFETCH(bool, maximize);
    TestForm form;
    form.Load("object F: TTestForm\n  Width = 330\n  Height = 250\n" + icons + "end");
    QCOMPARE(form.windowType(), Qt::Window);
    const Qt::WindowFlags flags = form.windowFlags();
    QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), close);
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minimize);
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), maximize);
    // Qt's value for "no limit", so the form can grow freely, unlike a dialog.
    QCOMPARE(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(QSize(form.Width(), form.Height()), QSize(330, 250));
    // The outer size less whatever frame the platform draws.
    QCOMPARE(form.ClientWidth(), 330 - (form.frameGeometry().width() - form.width()));
}

// Loading alone shows the form when Visible = True is stored; Show() is not called here.
void TestForms::storedVisibleShowsForm()
{
    TestForm shown;
    shown.Load("object F: TTestForm\n  Visible = True\nend");
    QVERIFY(shown.Visible());
    TestForm hidden;
    hidden.Load("object F: TTestForm\n  Visible = False\nend");
    QVERIFY(!hidden.Visible());
}

// Qt treats [*] in a window title as the place for its "modified" mark and takes it out of the
// displayed title, so a caption that contains it needs care to arrive whole.
void TestForms::titleIsCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << QString::fromUtf8("Тест по химии КСОШ №3");
    QTest::newRow("placeholder characters") << "Edit [*] me";
}

void TestForms::titleIsCaption()
{
    QFETCH(QString, caption);
    TestForm form;
    // The caption goes between the quotes unchanged, so a row with an apostrophe would have to
    // double it.
    form.Load("object F: TTestForm\n  Caption = '" + caption + "'\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.Caption(), caption);
    // The title of the native window, which is what the user sees, is compared as well as the
    // form's own property.
    QCOMPARE(form.windowHandle()->title(), caption);
}

// The button ends at 150 + 75 = 225 across and 120 + 25 = 145 down, beyond the client area of 120
// by 90, so both scroll bars are needed. At 400 by 300 it fits and they must go away again.
void TestForms::scrollsWhenSmallerThanControls()
{
    TestForm form;
    form.Load("object F: TTestForm\n  ClientWidth = 120\n  ClientHeight = 90\n" +
              Button("Far", "    Left = 150\n    Top = 120\n") + "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* scroll = form.findChild<QScrollArea*>();
    QVERIFY(scroll);
    // Retried, because the scroll bars may appear or vanish only after further events have been
    // handled.
    QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    form.SetClientWidth(400);
    form.SetClientHeight(300);
    QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
}

void TestForms::mainFormEndsRun_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Close()") << false;
    QTest::newRow("title-bar close box") << true;
}

// Run() has to go on when some other form closes and return when the main form does, whichever way
// it is closed.
void TestForms::mainFormEndsRun()
{
    QFETCH(bool, closeBox);
    // Static because the application's main form is created once and used by both rows. The second
    // row finds it closed by the first, and Run() has to show it again.
    static TestForm* mainForm = nullptr;
    if (!mainForm)
        formlib::Application->CreateFormFrom(mainForm, "object Main: TTestForm\n  Left = 12\n"
                                                       "  Top = 34\nend");
    QCOMPARE(formlib::Application->MainForm(), mainForm);
    TestForm other;
    other.Load("object Other: TTestForm\nend");
    QPoint shownAt;
    bool stillRunning = false;
    Later([&] {
        shownAt = QPoint(mainForm->Left(), mainForm->Top());
        other.Show();
        other.windowHandle()->close();
        // A second step gives the loop a turn after the other form has closed. If that had ended
        // the run, this step would not be reached and stillRunning would stay false.
        Later([&] {
            stillRunning = mainForm->Visible() && !other.Visible();
            if (closeBox)
                mainForm->windowHandle()->close();
            else
                mainForm->Close();
        });
    });
    // Blocks until the main form is closed by the inner step; the checks below rely on both steps
    // having run.
    formlib::Application->Run();
    QVERIFY(stillRunning);
    QVERIFY(!mainForm->Visible());
    QCOMPARE(shownAt, QPoint(12, 34));
}

// Supplies main() with a QApplication. The test class is defined in this .cpp, so its moc output
// has to be included after it.
QTEST_MAIN(TestForms)
#include "tst_forms.moc"
