// SPDX-License-Identifier: GPL-3.0-or-later
// A form that cannot be created at start-up, or once the loop has ended: the program shows the
// located error in the application's error box and exits with a failure status, rather than
// ending with nothing on the screen. One that returns before its loop ends quietly.
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void errorBoxThenFailureStatus_data();
    void errorBoxThenFailureStatus();
    void endsBeforeItsLoop();
};

void TestStartup::errorBoxThenFailureStatus_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("text");
    QTest::newRow("broken definition")
        << "broken"
        << "TBROKENWINDOW, line 3, property \"Widht\": unknown property.";
    QTest::newRow("missing definition") << "missing"
                                        << "TMISSINGWINDOW: no such definition resource.";
    // No loop runs any more to hand the error to.
    QTest::newRow("missing after the loop") << "missing-after-loop"
                                            << "TMISSINGWINDOW: no such definition resource.";
}

void TestStartup::errorBoxThenFailureStatus()
{
    QFETCH(QString, form);
    QFETCH(QString, text);
    QProcess program;
    program.start(QStringLiteral(STARTUP_FAILURE_PROGRAM), {form},
                  QIODevice::ReadOnly | QIODevice::Text);
    QVERIFY(program.waitForFinished(30000));
    const QString box = QString::fromUtf8(program.readAllStandardOutput()).trimmed();
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), EXIT_FAILURE);
    const QStringList shown = box.split(u'\n');
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.at(0), QString("formlib_startup_failure"));
    QCOMPARE(shown.at(1), QString::number(QMessageBox::Critical));
    QCOMPARE(shown.at(2), QString::number(QMessageBox::Ok));
    QCOMPARE(shown.at(3), text);
}

// A program may return from main before it runs its loop: it ends quietly, with success.
void TestStartup::endsBeforeItsLoop()
{
    QProcess program;
    program.start(QStringLiteral(STARTUP_FAILURE_PROGRAM), {"no-loop"}, QIODevice::ReadOnly);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), EXIT_SUCCESS);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
