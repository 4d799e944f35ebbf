// SPDX-License-Identifier: GPL-3.0-or-later
// The title window at Qt's scale factors 1, 1.5 and 2. Its stored outer size less the frame the
// platform draws at scale 1 is its design client, and at scale s the client is s times that
// many screen pixels: the frame, which the platform draws in screen pixels, must not shrink
// to a share of it. Run on offscreen and on X11 under openbox. Qt reads its scale factor once, so
// each row starts this program again with the factor set, and the run reports the client it got.
#include "formlib/form/tform.h"
#include "pupil.h"
#include "windowmanager.h"
#include "windows/P_Titul.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>

namespace {

const char* const ReportVariable = "CHEMTEST_REPORT_TITLE_CLIENT";
// A loaded machine may take seconds for what takes milliseconds alone.
constexpr int DeadlineMs = 30000;
// The title window's stored outer size.
const QSize StoredOuter(564, 410);

// What a run at one scale factor saw.
struct Shown {
    double scale = 0;
    QSize frame;   // in logical pixels
    QSizeF client; // in screen pixels
};

// The run that reports: the program's windows, the title window shown and its frame known.
int Report(int argc, char* argv[])
{
    QApplication app(argc, argv);
    pupil::StartProgram();
    Form1->Show();
    if (!QTest::qWaitForWindowExposed(Form1, DeadlineMs) ||
        !QTest::qWaitFor([] { return Form1->frameGeometry().size() != Form1->size(); }, DeadlineMs))
        return 1;
    // Once the frame is known the form asks for its client size; a window manager grants it
    // in its own time, and may send older sizes first.
    if (QGuiApplication::platformName() == "xcb" && !windowmanager::CaughtUp(Form1))
        return 1;
    const double scale = Form1->devicePixelRatioF();
    const QSize frame = Form1->frameGeometry().size() - Form1->size();
    std::printf("%g %d %d %g %g\n", scale, frame.width(), frame.height(), Form1->width() * scale,
                Form1->height() * scale);
    return 0;
}

Shown RunAt(const QString& scale)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ReportVariable, "1");
    environment.insert("QT_SCALE_FACTOR", scale);
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(), {});
    Shown shown;
    if (!run.waitForFinished(3 * DeadlineMs) || run.exitStatus() != QProcess::NormalExit ||
        run.exitCode() != 0)
        return shown;
    const QStringList figures = QString::fromLatin1(run.readAllStandardOutput()).split(u' ');
    if (figures.size() != 5)
        return shown;
    shown.scale = figures.at(0).toDouble();
    shown.frame = QSize(figures.at(1).toInt(), figures.at(2).toInt());
    shown.client = QSizeF(figures.at(3).toDouble(), figures.at(4).toDouble());
    return shown;
}

} // namespace

class TestScales : public QObject {
    Q_OBJECT

    QSize designClient_;

private slots:
    void initTestCase()
    {
        const Shown unscaled = RunAt("1");
        QCOMPARE(unscaled.scale, 1.0);
        QVERIFY2(!unscaled.frame.isEmpty(), "the platform draws no frame to count");
        designClient_ = StoredOuter - unscaled.frame;
        qInfo("design client %dx%d", designClient_.width(), designClient_.height());
    }

    void clientScalesWithTheFactor_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::newRow("1") << "1";
        QTest::newRow("1.5") << "1.5";
        QTest::newRow("2") << "2";
    }

    void clientScalesWithTheFactor()
    {
        QFETCH(QString, scale);
        const Shown shown = RunAt(scale);
        QCOMPARE(shown.scale, scale.toDouble());
        const QSizeF expected = QSizeF(designClient_) * shown.scale;
        // Qt asks a window manager for sizes in steps of the scale rounded, and openbox keeps to
        // them: it may take off less than one step.
        const double step = qRound(shown.scale);
        const QSizeF short_ = expected - shown.client;
        QVERIFY2(short_.width() >= 0 && short_.width() < step && short_.height() >= 0 &&
                     short_.height() < step,
                 qPrintable(QString("client %1x%2 for %3x%4")
                                .arg(shown.client.width())
                                .arg(shown.client.height())
                                .arg(expected.width())
                                .arg(expected.height())));
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(ReportVariable))
        return Report(argc, argv);
    QCoreApplication app(argc, argv);
    TestScales test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scales.moc"
