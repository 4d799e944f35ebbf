// SPDX-License-Identifier: GPL-3.0-or-later
// The main form ends Application->Run() when it closes, by Close() or its close box, on a
// QApplication that is not the layer's own; closing another form does not. The forms left go
// before that QApplication does, and one the program deleted itself is not deleted again.
#include "formlib/application/tapplication.h"
#include "testform.h"

#include <QWindow>
#include <QtTest>
#include <cstdio>
#include <functional>

namespace {

void Later(std::function<void()> step)
{
    QTimer::singleShot(0, qApp, std::move(step));
}

} // namespace

class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    // The first form created is the main form, for every row.
    void initTestCase()
    {
        formlib::Application->CreateFormFrom(mainForm, "object Main: TTestForm\n  Left = 12\n"
                                                       "  Top = 34\nend");
    }
    // Without Initialize the title is still the program's file name, as Qt has it.
    void titleWithoutInitialize()
    {
        QCOMPARE(formlib::Application->Title(), QString("tst_formlib_mainform"));
    }
    void mainFormEndsRun_data();
    void mainFormEndsRun();

private:
    TestForm* mainForm = nullptr;
};

void TestMainForm::mainFormEndsRun_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Close()") << false;
    QTest::newRow("title-bar close box") << true;
}

void TestMainForm::mainFormEndsRun()
{
    QFETCH(bool, closeBox);
    QCOMPARE(formlib::Application->MainForm(), mainForm);
    TestForm other;
    other.Load("object Other: TTestForm\nend");
    QPoint shownAt;
    bool stillRunning = false;
    Later([&] {
        shownAt = QPoint(mainForm->Left(), mainForm->Top());
        other.Show();
        other.windowHandle()->close();
        Later([&] {
            stillRunning = mainForm->Visible() && !other.Visible();
            if (closeBox)
                mainForm->windowHandle()->close();
            else
                mainForm->Close();
        });
    });
    formlib::Application->Run();
    QVERIFY(stillRunning);
    QVERIFY(!mainForm->Visible());
    QCOMPARE(shownAt, QPoint(12, 34));
}

int main(int argc, char* argv[])
{
    bool formGoneFirst = false;
    int failed = 0;
    {
        QApplication application(argc, argv);
        TestMainForm test;
        failed = QTest::qExec(&test, argc, argv);
        TestForm* left = nullptr;
        formlib::Application->CreateFormFrom(left, "object Left: TTestForm\nend");
        QObject::connect(left, &QObject::destroyed,
                         [&] { formGoneFirst = QCoreApplication::instance() != nullptr; });
        TestForm* deleted = nullptr;
        formlib::Application->CreateFormFrom(deleted, "object Deleted: TTestForm\nend");
        formlib::TForm* const main = formlib::Application->MainForm();
        delete deleted;
        if (formlib::Application->MainForm() != main) {
            std::fputs("FAIL: deleting another form changed the main form\n", stderr);
            return 1;
        }
        delete main;
        if (formlib::Application->MainForm()) {
            std::fputs("FAIL: a deleted main form is still named as the main form\n", stderr);
            return 1;
        }
    }
    if (!formGoneFirst) {
        std::fputs("FAIL: a form outlived the QApplication\n", stderr);
        return 1;
    }
    return failed;
}

#include "tst_mainform.moc"
