// SPDX-License-Identifier: GPL-3.0-or-later
// The window-system level on its own, with plain widgets: a modal window is tied to the window
// it is opened from, through any widget inside that window, untied by nullptr, and never to
// itself.
#include "formlib/windowsystem/modalparent.h"

#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <QWindow>

class TestModalParent : public QObject {
    Q_OBJECT
private slots:
    // Tying says nothing on the console, whatever it is asked.
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }
    void tiedToOpenersWindow();
    void notTiedToItself();
};

void TestModalParent::tiedToOpenersWindow()
{
    QWidget opener;
    auto* inside = new QWidget(&opener);
    QWidget modal;
    opener.show();
    modal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&modal));
    formlib::ModalParent::Tie(modal, inside);
    QCOMPARE(modal.windowHandle()->transientParent(), opener.windowHandle());
    formlib::ModalParent::Tie(modal, nullptr);
    QCOMPARE(modal.windowHandle()->transientParent(), nullptr);
}

// A window already shown and active, then shown modally, is its own opener.
void TestModalParent::notTiedToItself()
{
    QWidget modal;
    auto* inside = new QWidget(&modal);
    modal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&modal));
    formlib::ModalParent::Tie(modal, inside);
    QCOMPARE(modal.windowHandle()->transientParent(), nullptr);
}

QTEST_MAIN(TestModalParent)
#include "tst_modalparent.moc"
