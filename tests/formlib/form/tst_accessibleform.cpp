// SPDX-License-Identifier: GPL-3.0-or-later
// The forms' accessible faces installed alone, as a program that makes only forms would: the
// controls on them get their own faces too. A program of its own, since a face once installed
// stays for the process.
#include "formlib/controls/tbutton.h"
#include "formlib/controls/tpanel.h"
#include "formlib/form/accessibleform.h"
#include "testform.h"

#include <QAccessible>
#include <QtTest>

class TestAccessibleForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { formlib::InstallAccessibleForms(); }
    void controlsOnAFormHaveTheirFaces();
};

void TestAccessibleForm::controlsOnAFormHaveTheirFaces()
{
    TestForm form;
    form.Load("object F: TTestForm\n  BorderStyle = bsDialog\n  Caption = 'Results'\n"
              "  object P: TPanel\n    Caption = 'School No. 3'\n  end\nend");
    QAccessibleInterface* const window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), QString("Results"));
    // Qt alone would give the painted caption no text and call the panel a plain pane.
    QAccessibleInterface* const panel =
        QAccessible::queryAccessibleInterface(form.Get<formlib::TPanel>("P"));
    QVERIFY(panel);
    QCOMPARE(panel->role(), QAccessible::StaticText);
    QCOMPARE(panel->text(QAccessible::Name), QString("School No. 3"));
}

QTEST_MAIN(TestAccessibleForm)
#include "tst_accessibleform.moc"
