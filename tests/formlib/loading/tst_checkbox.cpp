// SPDX-License-Identifier: GPL-3.0-or-later
// A control class the layer does not have, added as its README says: its own file and one
// row. Its stored properties, the ones every control has (TabStop among them), the font and
// colour, and its place in the focus order all work without a line of the layer changed.
#include "formlib/controls/tbutton.h"
#include "formlib/definition/edefinitionerror.h"
#include "formlib/loading/controlregistry.h"
#include "tcheckbox.h"
#include "testform.h"

#include <QtTest>

class TestCheckBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        formlib::AddControlClass(
            {"TCheckBox", formlib::CreateControl<TCheckBox>, &TCheckBox::staticMetaObject});
    }
    void storedProperties();
    void tabStop_data();
    void tabStop();
    void unknownProperty();
};

void TestCheckBox::storedProperties()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object Box: TCheckBox\n    Left = 16\n    Top = 8\n"
              "    Width = 120\n    Height = 17\n    Caption = 'Show hints'\n    Checked = True\n"
              "    Font.Style = [fsBold]\n    Color = clYellow\n  end\nend");
    auto* box = form.Get<TCheckBox>("Box");
    QVERIFY(form.isAncestorOf(box));
    QCOMPARE(box->geometry(), QRect(16, 8, 120, 17));
    QCOMPARE(box->text(), QString("Show hints"));
    QVERIFY(box->isChecked());
    QVERIFY(box->font().bold());
    QCOMPARE(box->palette().color(QPalette::Window), QColor(255, 255, 0));
    QVERIFY(box->autoFillBackground());
}

void TestCheckBox::tabStop_data()
{
    QTest::addColumn<QString>("tabStop");
    QTest::addColumn<QString>("firstFocus");
    QTest::addColumn<Qt::FocusPolicy>("policy");
    QTest::newRow("a Tab stop by nature") << ""
                                          << "Box" << Qt::StrongFocus;
    QTest::newRow("TabStop = True") << "    TabStop = True\n"
                                    << "Box" << Qt::StrongFocus;
    QTest::newRow("TabStop = False") << "    TabStop = False\n"
                                     << "Ok" << Qt::ClickFocus;
}

void TestCheckBox::tabStop()
{
    QFETCH(QString, tabStop);
    QFETCH(QString, firstFocus);
    QFETCH(Qt::FocusPolicy, policy);
    TestForm form;
    // The check box comes first in the Tab order; the button second.
    form.Load("object F: TTestForm\n  Width = 300\n  Height = 200\n"
              "  object Box: TCheckBox\n    Caption = 'a'\n" +
              tabStop +
              "  end\n  object Ok: TButton\n    Top = 40\n    Caption = 'OK'\n  end\nend");
    auto* box = form.Get<TCheckBox>("Box");
    QCOMPARE(box->focusPolicy(), policy);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Get<QWidget>(firstFocus));
    // Clicking takes the focus either way.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box);
}

void TestCheckBox::unknownProperty()
{
    TestForm form;
    try {
        form.Load("object F: TTestForm\n  object Box: TCheckBox\n    ModalResult = 1\n  end\nend");
    } catch (const formlib::EDefinitionError& e) {
        QCOMPARE(e.Line(), 3);
        QCOMPARE(e.Property(), QString("ModalResult"));
        QCOMPARE(e.Reason(), QString("unknown property"));
        return;
    }
    QFAIL("a button's property loaded on a check box");
}

QTEST_MAIN(TestCheckBox)
#include "tst_checkbox.moc"
