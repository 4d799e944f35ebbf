// SPDX-License-Identifier: GPL-3.0-or-later
// Run() on a QApplication the layer made itself: the loop ends with the main form, and the
// forms and the QApplication end with it. A form that cannot be created while the loop runs
// is its caller's error; only at start-up does it end the program.
#include "formlib/application/tapplication.h"
#include "formlib/definition/edefinitionerror.h"
#include "tmainwindow.h"

#include <QtTest>
#include <array>
#include <functional>

namespace {

// No definition is embedded for it.
class TUnknownWindow : public TMainWindow {
public:
    static constexpr const char* ClassName = "TUnknownWindow";
};

void Later(std::function<void()> step)
{
    QTimer::singleShot(0, qApp, std::move(step));
}

} // namespace

class TestRun : public QObject {
    Q_OBJECT
private slots:
    void namedAfterItsFileWithoutOptions();
    void runEndsWhenMainFormCloses();
};

// ctest starts this test with no options, as a desktop starts the program: its error boxes and
// Qt's name for it (which the window system and screen readers show) are the file's name. The
// platform chosen where the environment names none takes no argument's place.
void TestRun::namedAfterItsFileWithoutOptions()
{
    QCOMPARE(QCoreApplication::arguments().size(), 1);
    const QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
    QCOMPARE(QGuiApplication::platformName(), named.isEmpty() ? QString("xcb") : named);
    QCOMPARE(formlib::Application->Title(), QString("tst_formlib_application_run"));
    QCOMPARE(QCoreApplication::applicationName(), QString("tst_formlib_application_run"));
}

void TestRun::runEndsWhenMainFormCloses()
{
    QVERIFY(MainWindow);
    TMainWindow* other = nullptr;
    formlib::Application->CreateFormFrom(other, "object Other: TMainWindow\n"
                                                "  object CloseButton: TButton\n  end\nend");
    QPoint shownAt;
    bool stillRunning = false;
    QString inLoopError;
    Later([&] {
        shownAt = QPoint(MainWindow->Left(), MainWindow->Top());
        try {
            TUnknownWindow* unknown = nullptr;
            formlib::Application->CreateForm(unknown);
        } catch (const formlib::EDefinitionError& e) {
            inLoopError = QString::fromStdString(e.what());
        }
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
    QCOMPARE(inLoopError, QString("TUNKNOWNWINDOW: no such definition resource"));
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
