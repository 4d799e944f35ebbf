// Run() on a QApplication the layer made itself: the loop ends with the main form, and the
// forms and the QApplication end with it.
#include "formlib/application/tapplication.h"
#include "tmainwindow.h"

#include <QtTest>
#include <array>
#include <functional>

namespace {

void Later(std::function<void()> step)
{
    QTimer::singleShot(0, qApp, std::move(step));
}

} // namespace

class TestRun : public QObject {
    Q_OBJECT
private slots:
    void runEndsWhenMainFormCloses();
};

void TestRun::runEndsWhenMainFormCloses()
{
    QVERIFY(MainWindow);
    TMainWindow* other = nullptr;
    formlib::Application->CreateFormFrom(other, "object Other: TMainWindow\n"
                                                "  object CloseButton: TButton\n  end\nend");
    QPoint shownAt;
    bool stillRunning = false;
    Later([&] {
        shownAt = QPoint(MainWindow->Left(), MainWindow->Top());
        // Closing another window does not end the loop.
        other->Show();
        other->Close();
        Later([&] {
            stillRunning = MainWindow->Visible() && !other->Visible();
            QTest::mouseClick(MainWindow->CloseButton, Qt::LeftButton);
        });
    });
    // The QApplication is the layer's own here, so Run() takes the forms down with it.
    QPointer<QObject> watch(MainWindow);
    formlib::Application->Run();
    QVERIFY(stillRunning);
    QCOMPARE(shownAt, QPoint(40, 30));
    QVERIFY(watch.isNull());
    QVERIFY(!QCoreApplication::instance());
}

int main(int argc, char* argv[])
{
    formlib::Application->Initialize(argc, argv);
    formlib::Application->CreateForm(MainWindow);
    TestRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application_run.moc"
