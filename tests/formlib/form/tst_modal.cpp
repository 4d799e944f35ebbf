// SPDX-License-Identifier: GPL-3.0-or-later
// Modal showing and closing: nested loops, the modal result, the keyboard handed back, and
// the stored Visible and Caption.
#include "formlib/application/tapplication.h"
#include "formlib/controls/modalresult.h"
#include "formlib/controls/tbutton.h"
#include "formlib/controls/tpagecontrol.h"
#include "formlib/controls/tpanel.h"
#include "formlib/controls/tradiogroup.h"
#include "formlib/controls/ttabsheet.h"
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

// Runs forms through modal showings and checks the result handed back, which windows stay shown
// and where the keyboard goes. ShowModal does not return until its showing ends, so a test first
// queues with Later what the user would do, and the queued step runs inside that showing and has
// to end it. Forms are loaded from definition text, and the handlers named there are registered by
// OnNotify before Load. The last two tests use no modal loop and check the stored Visible and
// Caption.
class TestModal : public QObject {
    Q_OBJECT
private slots:
    void nestedModal();
    void windowActiveBeforeModalGetsKeyboardBack();
    void staleModalResultDoesNotEndShowModal();
    void closingModalForm_data();
    void closingModalForm();
    void modalResultCopiedBeforeOnClick();
    void formAnswersKeysUntilItsShowingEnds_data();
    void formAnswersKeysUntilItsShowingEnds();
    void storedVisibleShowsForm();
    void titleIsCaption_data();
    void titleIsCaption();
};

void TestModal::nestedModal()
{
    // The events list records order as well as values: A's button sets result 2 before its handler
    // runs, B opens and ends with 1, and only when the handler returns can A's own ShowModal
    // return 2, which is mrCancel.
    TestForm a;
    TestForm b;
    QStringList events;
    a.OnNotify("OpenB", [&] {
        events << QString("A handler, A result %1").arg(a.ModalResult());
        // Queued before B is shown, since the line after ShowModal runs only once B has closed;
        // B's own loop runs this step.
        Later([&] {
            events << QString("B shown %1, A shown %2").arg(b.Visible()).arg(a.Visible());
            b.Get<formlib::TButton>("Ok")->Click();
        });
        // The entry is appended only after ShowModal returns, so it follows the one added while B
        // was up.
        events << QString("B returned %1").arg(b.ShowModal());
    });
    a.Load("object A: TTestForm\n" + Button("Open", "    ModalResult = 2\n    OnClick = OpenB\n") +
           "end");
    b.Load("object B: TTestForm\n" + Button("Ok", "    ModalResult = 1\n") + "end");

    Later([&] { QTest::mouseClick(a.Get<formlib::TButton>("Open"), Qt::LeftButton); });
    QCOMPARE(a.ShowModal(), formlib::mrCancel);
    QCOMPARE(events,
             QStringList({"A handler, A result 2", "B shown 1, A shown 1", "B returned 1"}));
    QVERIFY(!a.Visible());
    QVERIFY(!b.Visible());
}

void TestModal::windowActiveBeforeModalGetsKeyboardBack()
{
    // B's Open button carries a result and also opens C, so once C closes B ends straight after
    // it, and the keyboard must go past B back to A.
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
    b.OnNotify("OpenC", [&] {
        Later([&] {
            QVERIFY(QTest::qWaitForWindowActive(&c));
            c.Close();
        });
        c.ShowModal();
    });
    // With two buttons on A, finding the focus on Open at the end shows that this very button got
    // it back, not just the window.
    a.Load("object A: TTestForm\n" + Button("Other") +
           Button("Open", "    Left = 100\n    OnClick = OpenB\n") + "end");
    b.Load("object B: TTestForm\n" + Button("Open", "    ModalResult = 1\n    OnClick = OpenC\n") +
           "end");
    c.Load("object C: TTestForm\nend");
    a.Show();
    QVERIFY(QTest::qWaitForWindowActive(&a));
    // Both modal showings run inside this click, so B can be checked as hidden as soon as it
    // returns.
    QTest::mouseClick(a.Get<formlib::TButton>("Open"), Qt::LeftButton);
    QVERIFY(!b.Visible());
    QVERIFY(QTest::qWaitForWindowActive(&a));
    // Retried, because the focus may settle a little after the window becomes active.
    QTRY_COMPARE(QApplication::focusWidget(), a.Get<formlib::TButton>("Open"));
}

void TestModal::staleModalResultDoesNotEndShowModal()
{
    TestForm form;
    form.Load("object F: TTestForm\n" + Button("Ok", "    ModalResult = 1\n") + "end");
    Later([&] { form.Get<formlib::TButton>("Ok")->Click(); });
    QCOMPARE(form.ShowModal(), formlib::mrOk);
    // The result stays readable after the showing, so the second showing below starts with a stale
    // 1 on the form.
    QCOMPARE(form.ModalResult(), formlib::mrOk);

    bool ranWhileShown = false;
    Later([&] {
        // ShowModal must have cleared the 1 to mrNone by now; had the old value counted, the
        // second showing would have ended as mrOk instead of waiting for Close.
        ranWhileShown = form.Visible() && form.ModalResult() == formlib::mrNone;
        form.Close();
    });
    QCOMPARE(form.ShowModal(), formlib::mrCancel);
    QVERIFY(ranWhileShown);
}

void TestModal::closingModalForm_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("title-bar close box") << true;
    QTest::newRow("Close()") << false;
}

void TestModal::closingModalForm()
{
    QFETCH(bool, closeBox);
    TestForm form;
    // The Ok button is never clicked; its result 1 must not leak into a showing that was closed
    // another way.
    form.Load("object F: TTestForm\n" + Button("Ok", "    ModalResult = 1\n") + "end");
    Later([&] {
        // Both routes are taken inside the showing, the first through the native window, and must
        // give mrCancel.
        if (closeBox)
            form.windowHandle()->close();
        else
            form.Close();
    });
    QCOMPARE(form.ShowModal(), formlib::mrCancel);
    QVERIFY(!form.Visible());
}

void TestModal::modalResultCopiedBeforeOnClick()
{
    TestForm form;
    // Stays -1 if the handler never runs, and becomes -2 if the click did not take the focus, so a
    // failed comparison tells which happened.
    int seen = -1;
    form.OnNotify("OkClick", [&] { seen = form.ModalResult(); });
    form.Load("object F: TTestForm\n" + Button("Other") +
              Button("Ok", "    Left = 100\n    ModalResult = 1\n    OnClick = OkClick\n") + "end");
    Later([&] {
        // Closing here lets ShowModal return mrCancel, so a window that never becomes active fails
        // the test instead of hanging it.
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

void TestModal::formAnswersKeysUntilItsShowingEnds_data()
{
    QTest::addColumn<bool>("modal");
    QTest::addColumn<int>("firstResult");
    // First's result is mrNone here, so the modal form must stay open for Esc; in the other row
    // mrOk is set, but there is no modal showing for it to end.
    QTest::newRow("modal, a button of no result clicked") << true << int(formlib::mrNone);
    QTest::newRow("not modal, a button with a result clicked") << false << int(formlib::mrOk);
}

// Only a result that ends a modal showing stops a form answering keys: a button of no result
// on a modal form, or one with a result on a form that is not modal, leaves Esc working.
void TestModal::formAnswersKeysUntilItsShowingEnds()
{
    QFETCH(bool, modal);
    QFETCH(int, firstResult);
    TestForm form;
    int cancels = 0;
    form.OnNotify("CancelClick", [&] { ++cancels; });
    form.Load("object F: TTestForm\n" +
              Button("First", QString("    ModalResult = %1\n").arg(firstResult)) +
              Button("CancelButton", "    Left = 100\n    Cancel = True\n    ModalResult = 2\n"
                                     "    OnClick = CancelClick\n") +
              "end");
    // Esc is sent to whatever has the focus, not to CancelButton, so the form itself has to pass
    // the key on to the button marked Cancel.
    const auto clickThenEscape = [&] {
        if (!QTest::qWaitForWindowActive(&form))
            return;
        form.Get<formlib::TButton>("First")->Click();
        KeyToFocus(Qt::Key_Escape);
    };
    if (modal) {
        Later([&] {
            clickThenEscape();
            if (cancels == 0)
                form.Close(); // the key was dropped: end the showing all the same
        });
        // Esc and the fallback Close both give mrCancel, so this cannot tell them apart; the count
        // of clicks at the end does.
        QCOMPARE(form.ShowModal(), formlib::mrCancel);
    } else {
        form.Show();
        clickThenEscape();
    }
    QCOMPARE(cancels, 1);
}

void TestModal::storedVisibleShowsForm()
{
    TestForm shown;
    // Load alone must show the form: nothing here calls Show.
    shown.Load("object F: TTestForm\n  Visible = True\nend");
    QVERIFY(shown.Visible());
    TestForm hidden;
    hidden.Load("object F: TTestForm\n  Visible = False\nend");
    QVERIFY(!hidden.Visible());
}

void TestModal::titleIsCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << QString::fromUtf8("Тест по химии КСОШ №3");
    // Qt treats [*] in a widget's window title as the place of its modified mark and drops it, so
    // a caption holding it reaches the title bar whole only if it is escaped.
    QTest::newRow("placeholder characters") << "Edit [*] me";
}

void TestModal::titleIsCaption()
{
    QFETCH(QString, caption);
    TestForm form;
    form.Load("object F: TTestForm\n  Caption = '" + caption + "'\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.Caption(), caption);
    // Read from the native window, after Qt has worked on the title; Caption above must give back
    // the stored text with no trace of escaping.
    QCOMPARE(form.windowHandle()->title(), caption);
}

QTEST_MAIN(TestModal)
#include "tst_modal.moc"
