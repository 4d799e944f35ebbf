// SPDX-License-Identifier: GPL-3.0-or-later
// What a form tells the window system and how it answers the window system's requests: a modal
// form names the window it is opened from, and a fixed-size form does not stay in a state of
// another size.
#include "formlib/controls/tbutton.h"
#include "formtest.h"
#include "testform.h"

#include <QWindow>
#include <QtTest>

using namespace formtest;

namespace {

// Not qWaitForWindowActive: Qt counts a window as active while its transient parent is.
bool ActiveSoon(QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

} // namespace

class TestWindowRequests : public QObject {
    Q_OBJECT
private slots:
    void modalFormsTiedToTheirOpeners();
    void nativeWindowKeptFromShowingToShowing();
    void sizedStates_data();
    void sizedStates();
};

// A main form opens a modal form, whose handler opens another: each modal form's transient
// parent is the window it blocks, while it is shown modally and only then.
void TestWindowRequests::modalFormsTiedToTheirOpeners()
{
    TestForm main;
    TestForm first;
    TestForm second;
    QWindow* firstParent = nullptr;
    QWindow* secondParent = nullptr;
    QWindow* firstParentMeanwhile = nullptr;
    main.OnNotify("OpenFirst", [&] {
        Later([&] {
            QVERIFY(ActiveSoon(&first));
            firstParent = first.windowHandle()->transientParent();
            first.Get<formlib::TButton>("Open")->Click();
        });
        first.ShowModal();
    });
    first.OnNotify("OpenSecond", [&] {
        Later([&] {
            QVERIFY(ActiveSoon(&second));
            secondParent = second.windowHandle()->transientParent();
            firstParentMeanwhile = first.windowHandle()->transientParent();
            second.Close();
        });
        second.ShowModal();
    });
    main.Load("object T: TTestForm\n" + Button("Open", "    OnClick = OpenFirst\n") + "end");
    first.Load("object U: TTestForm\n" +
               Button("Open", "    ModalResult = 2\n    OnClick = OpenSecond\n") + "end");
    second.Load("object R: TTestForm\nend");
    main.Show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    main.Get<formlib::TButton>("Open")->Click();

    QVERIFY(firstParent);
    QCOMPARE(firstParent, main.windowHandle());
    QCOMPARE(secondParent, first.windowHandle());
    QCOMPARE(firstParentMeanwhile, main.windowHandle());
    QVERIFY(!first.windowHandle()->transientParent());
    QVERIFY(!second.windowHandle()->transientParent());
    QVERIFY(!main.windowHandle()->transientParent());
    // Shown again, not modally, it is tied to nothing.
    first.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QVERIFY(!first.windowHandle()->transientParent());
}

// Hidden and shown again, a form keeps its native window: only one another program destroyed
// is made anew.
void TestWindowRequests::nativeWindowKeptFromShowingToShowing()
{
    TestForm form;
    form.Load("object F: TTestForm\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    bool destroyed = false;
    connect(form.windowHandle(), &QObject::destroyed, this, [&] { destroyed = true; });
    for (int showing = 0; showing < 3; ++showing) {
        form.Hide();
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!destroyed);
    }
}

void TestWindowRequests::sizedStates_data()
{
    QTest::addColumn<QString>("borderStyle");
    QTest::addColumn<Qt::WindowState>("asked");
    QTest::addColumn<Qt::WindowState>("held");
    QTest::newRow("dialog maximised") << "bsDialog" << Qt::WindowMaximized << Qt::WindowNoState;
    QTest::newRow("dialog full screen") << "bsDialog" << Qt::WindowFullScreen << Qt::WindowNoState;
    QTest::newRow("sizeable maximised")
        << "bsSizeable" << Qt::WindowMaximized << Qt::WindowMaximized;
}

// The request comes as a window manager's would, on the native window: Qt's own title bar
// sends its maximise button's that way.
void TestWindowRequests::sizedStates()
{
    QFETCH(QString, borderStyle);
    QFETCH(Qt::WindowState, asked);
    QFETCH(Qt::WindowState, held);
    if (asked == Qt::WindowFullScreen && QGuiApplication::platformName() == u"windows")
        QSKIP("Wine gives a fixed window back from full screen at 292 x 173 for 300 x 200, in "
              "plain Qt too");
    TestForm form;
    form.Load("object F: TTestForm\n  BorderStyle = " + borderStyle +
              "\n  ClientWidth = 300\n  ClientHeight = 200\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.windowHandle()->setWindowStates(asked);
    QTRY_COMPARE(form.windowHandle()->windowState(), held);
    QTRY_COMPARE(form.windowState(), Qt::WindowStates(held));
    if (held == Qt::WindowNoState)
        QTRY_COMPARE(form.size(), QSize(300, 200));
    QVERIFY(form.Visible());
}

QTEST_MAIN(TestWindowRequests)
#include "tst_windowrequests.moc"
