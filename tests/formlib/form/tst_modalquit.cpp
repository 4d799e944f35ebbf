// SPDX-License-Identifier: GPL-3.0-or-later
// A modal showing ends when the whole application quits under it, with no result. A program of
// its own: an application that has quit runs no event loop after.
#include "formlib/controls/modalresult.h"
#include "formtest.h"
#include "testform.h"

#include <QtTest>

class TestModalQuit : public QObject {
    Q_OBJECT
private slots:
    void showModalEndsWhenTheApplicationQuits();
};

void TestModalQuit::showModalEndsWhenTheApplicationQuits()
{
    TestForm form;
    form.Load("object F: TTestForm\n" + formtest::Button("Ok", "    ModalResult = 1\n") + "end");
    formtest::Later([] { QCoreApplication::exit(3); }); // a failing exit, say
    QCOMPARE(form.ShowModal(), formlib::mrNone);
    QVERIFY(!form.Visible());
}

QTEST_MAIN(TestModalQuit)
#include "tst_modalquit.moc"
