// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows' clients at each scale, as the window system holds them, in device pixels:
// on Linux at Qt's scale factors 1, 1.5 and 2 (offscreen, and X11 under openbox), on Windows at
// the screen's dots per inch. A window's design client is its stored outer size less the frame
// the platform draws at 100 %; at scale s its client is s times that (a half pixel rounded up,
// as Qt rounds), and its frame lies where its stored place, the centring or the screen's edge
// puts it, counted in device pixels. Every visible control lies whole inside its client. The
// figures are written out below, each worked out from the definitions and the platform's frame
// at 100 %. Qt reads its scale factor once, so each scale starts this program again, and that
// run reports what it got.
#include "formlib/form/tform.h"
#include "pupil.h"
#ifndef Q_OS_WIN
#include "windowmanager.h"
#endif
#include "windows/P_Res.h"
#include "windows/P_Test.h"
#include "windows/P_Titul.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <memory>
#include <xcb/xcb.h>
#endif

namespace {

const char* const ReportVariable = "CHEMTEST_REPORT_CLIENTS";
// A loaded machine may take seconds for what takes milliseconds alone.
constexpr int DeadlineMs = 30000;

// What the window system holds as `window`'s client, on the screen, in device pixels.
QRect DeviceClient(const QWidget& window)
{
#ifdef Q_OS_WIN
    if (QGuiApplication::platformName() == u"windows") {
        const auto handle = reinterpret_cast<HWND>(window.winId());
        RECT client{};
        POINT origin{};
        GetClientRect(handle, &client);
        ClientToScreen(handle, &origin);
        return QRect(origin.x, origin.y, client.right, client.bottom);
    }
#else
    if (QGuiApplication::platformName() == u"xcb") {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* const connection = x11->connection();
        const auto id = xcb_window_t(window.winId());
        const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr),
            &std::free);
        if (!geometry)
            return QRect();
        const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
            xcb_translate_coordinates_reply(
                connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0),
                nullptr),
            &std::free);
        if (!origin)
            return QRect();
        return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    }
#endif
    // Offscreen keeps no figures but Qt's own, and no place a screen shows.
    return QRect(QPoint(), (QSizeF(window.size()) * window.devicePixelRatioF()).toSize());
}

// The visible controls of `form` that do not lie whole inside its client.
QStringList Clipped(const formlib::TForm& form)
{
    QStringList clipped;
    for (const QWidget* control : form.Client()->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || !control->isVisible())
            continue;
        if (!form.rect().contains(QRect(control->mapTo(&form, QPoint(0, 0)), control->size())))
            clipped << control->objectName();
    }
    return clipped;
}

const std::pair<const char*, formlib::TForm* (*)()> Windows[] = {
    {"title", []() -> formlib::TForm* { return Form1; }},
    {"test", []() -> formlib::TForm* { return U_Test; }},
    {"results", []() -> formlib::TForm* { return U_Res; }},
};

// The run that reports: its platform and scale, then for each window its name, its client on
// the screen and the names of its clipped controls.
int Report(int argc, char* argv[])
{
    QApplication app(argc, argv);
    pupil::StartProgram();
    std::printf("%s %g\n", qPrintable(QGuiApplication::platformName()),
                QGuiApplication::primaryScreen()->devicePixelRatio());
    for (const auto& [name, form] : Windows) {
        formlib::TForm* const window = form();
        window->Show();
        // Settled once the frame is known (the form's outer size and place are set again then),
        // an X11 window manager has acted on every request up to then (it grants them in its own
        // time, and may send older sizes first), and Qt has heard the size the window system
        // made of it.
        const auto framed = [window] { return window->frameGeometry().size() != window->size(); };
        const auto heard = [window] {
            return (QSizeF(DeviceClient(*window).size()) / window->devicePixelRatioF()).toSize() ==
                   window->size();
        };
        if (!QTest::qWaitForWindowExposed(window, DeadlineMs) ||
            !QTest::qWaitFor(framed, DeadlineMs))
            return 1;
#ifndef Q_OS_WIN
        if (QGuiApplication::platformName() == u"xcb" && !windowmanager::CaughtUp(window))
            return 1;
#endif
        if (!QTest::qWaitFor(heard, DeadlineMs))
            return 1;
        QCoreApplication::processEvents();
        const QRect client = DeviceClient(*window);
        std::printf("%s %d %d %d %d %s\n", name, client.x(), client.y(), client.width(),
                    client.height(), qPrintable(Clipped(*window).join(u',')));
        window->Hide();
    }
    return 0;
}

// What one run saw.
struct Run {
    QString platform;
    QString scale;
    QMap<QString, QRect> clients;
    QMap<QString, QString> clipped;
};

Run RunAt(const QString& scale)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ReportVariable, "1");
    if (!scale.isEmpty())
        environment.insert("QT_SCALE_FACTOR", scale);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {},
                  QIODevice::ReadOnly | QIODevice::Text);
    Run run;
    if (!process.waitForFinished(3 * DeadlineMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return run;
    const QStringList lines = QString::fromLatin1(process.readAllStandardOutput()).split(u'\n');
    const QStringList head = lines.value(0).split(u' ');
    run.platform = head.value(0);
    run.scale = head.value(1);
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(u' ');
        if (fields.size() != 6)
            continue;
        run.clients[fields[0]] =
            QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt());
        run.clipped[fields[0]] = fields[5];
    }
    return run;
}

// A window's client at one scale on one platform, in device pixels, and the place of its client
// on the screen where the window system reports one (offscreen has none to show).
struct Figures {
    const char* platform;
    const char* scale;
    const char* window;
    QSize client;
    std::optional<QPoint> place = std::nullopt;
};

// Stored: the title window's outer size 564 x 410 at 235,138, the results window's 544 x 248 at
// 181,150, the test window's client 710 x 300, centred on the 1280 x 1024 screen (offscreen's is
// 800 x 600). A half pixel rounds up, as Qt rounds a size.
const Figures Expected[] = {
    // A frame of 2 device pixels each side.
    {"offscreen", "1", "title", {560, 406}},
    {"offscreen", "1", "test", {710, 300}},
    {"offscreen", "1", "results", {540, 244}},
    {"offscreen", "1.5", "title", {840, 609}},
    {"offscreen", "1.5", "test", {1065, 450}},
    {"offscreen", "1.5", "results", {810, 366}},
    {"offscreen", "2", "title", {1120, 812}},
    {"offscreen", "2", "test", {1420, 600}},
    {"offscreen", "2", "results", {1080, 488}},
    // openbox's frame in screen pixels: 1 each side, a title bar of 20 and a bottom edge of 5 (1
    // on the fixed test window); the design clients are 562 x 385 and 542 x 223.
    {"xcb", "1", "title", {562, 385}, QPoint(236, 158)},
    {"xcb", "1", "test", {710, 300}, QPoint(285, 371)},
    {"xcb", "1", "results", {542, 223}, QPoint(182, 170)},
    {"xcb", "1.5", "title", {843, 578}, QPoint(354, 227)},
    {"xcb", "1.5", "test", {1065, 450}, QPoint(107, 296)},
    {"xcb", "1.5", "results", {813, 335}, QPoint(273, 245)},
    // At 2 each is kept on the screen: the title window's frame ends on its right and bottom
    // edges, the results window's on its right, and the test window's, wider than the screen,
    // starts on its left, centred on the rest. Each lands on an odd pixel that whole logical
    // pixels cannot reach.
    {"xcb", "2", "title", {1124, 770}, QPoint(155, 249)},
    {"xcb", "2", "test", {1420, 600}, QPoint(1, 221)},
    {"xcb", "2", "results", {1084, 446}, QPoint(195, 320)},
    // Wine under openbox: the frame at 96 dpi is a caption of 23, the borders openbox's own; the
    // design clients are 564 x 387 and 544 x 225. At 192 dpi Wine keeps its own borders on the
    // screen as well, so the places are checked at 96, 120 and 144 only.
    {"windows", "1", "title", {564, 387}, QPoint(235, 161)},
    {"windows", "1", "test", {710, 300}, QPoint(285, 373)},
    {"windows", "1", "results", {544, 225}, QPoint(181, 173)},
    {"windows", "1.25", "title", {705, 484}, QPoint(294, 200)},
    {"windows", "1.25", "test", {888, 375}, QPoint(196, 338)},
    {"windows", "1.25", "results", {680, 281}, QPoint(226, 215)},
    {"windows", "1.5", "title", {846, 581}, QPoint(353, 240)},
    {"windows", "1.5", "test", {1065, 450}, QPoint(107, 303)},
    {"windows", "1.5", "results", {816, 338}, QPoint(272, 258)},
    {"windows", "2", "title", {1128, 774}},
    {"windows", "2", "test", {1420, 600}},
    {"windows", "2", "results", {1088, 450}},
};

} // namespace

class TestScales : public QObject {
    Q_OBJECT

    QList<Run> runs_;

private slots:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        // Windows' own scale is the screen's dots per inch.
        const QStringList scales = {QString()};
#else
        const QStringList scales = {"1", "1.5", "2"};
#endif
        for (const QString& scale : scales) {
            runs_ << RunAt(scale);
            QVERIFY2(!runs_.last().platform.isEmpty(), "the run did not report");
            for (const auto& [name, form] : Windows)
                qInfo("%s at %s on %s: %d,%d %dx%d", name, qPrintable(runs_.last().scale),
                      qPrintable(runs_.last().platform), runs_.last().clients[name].x(),
                      runs_.last().clients[name].y(), runs_.last().clients[name].width(),
                      runs_.last().clients[name].height());
        }
    }

    void clientIsTheDesignScaled_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QRect>("shown");
        QTest::addColumn<QString>("clipped");
        for (const Run& run : std::as_const(runs_)) {
            bool found = false;
            for (const Figures& figures : Expected) {
                if (run.platform != QLatin1String(figures.platform) ||
                    run.scale != QLatin1String(figures.scale))
                    continue;
                found = true;
                QTest::addRow("%s at %s", figures.window, figures.scale)
                    << figures.client << figures.place.has_value()
                    << figures.place.value_or(QPoint()) << run.clients.value(figures.window)
                    << run.clipped.value(figures.window);
            }
            if (!found)
                QTest::addRow("no figures for %s at %s", qPrintable(run.platform),
                              qPrintable(run.scale))
                    << QSize() << false << QPoint() << QRect(0, 0, 1, 1) << QString();
        }
    }

    void clientIsTheDesignScaled()
    {
        QFETCH(QSize, client);
        QFETCH(bool, placed);
        QFETCH(QPoint, place);
        QFETCH(QRect, shown);
        QFETCH(QString, clipped);
        QCOMPARE(shown.size(), client);
        if (placed)
            QCOMPARE(shown.topLeft(), place);
        QVERIFY2(clipped.isEmpty(), qPrintable("clipped: " + clipped));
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
