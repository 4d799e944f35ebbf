// SPDX-License-Identifier: GPL-3.0-or-later
// How long the pupil waits for the result: the real windows, created as the program creates
// them, take tests one after another; each time Esc goes to the test window and the clock
// stops once the results window has painted. Prints the first wait and the median and the
// longest of the rest, in milliseconds.
//   bench_result [TESTS]   (21 unless given; run it on the xcb or the offscreen platform)

#include "formlib/application/tapplication.h"
#include "formlib/controls/tbutton.h"
#include "windows/P_Res.h"
#include "windows/P_Test.h"
#include "windows/P_Titul.h"
#include "windows/windowset.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Stops the clock when the results window's widgets have painted: the zero timer fires once
// the paint that is under way, and the flush to the screen that ends it, are done.
class PaintWatch : public QObject {
public:
    QElapsedTimer clock;
    std::vector<double> waits;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && clock.isValid() && widget &&
            widget->window() == U_Res) {
            QTimer::singleShot(0, this, [this] {
                if (!clock.isValid())
                    return;
                waits.push_back(double(clock.nsecsElapsed()) / 1e6);
                clock.invalidate();
                U_Res->Close();
            });
        }
        return false;
    }
};

void PressEscape(QWidget* target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace

int main(int argc, char* argv[])
{
    const int tests = argc > 1 ? std::max(2, std::atoi(argv[1])) : 21;
    formlib::Application->Initialize(argc, argv);
    CreateWindowSet();

    PaintWatch watch;
    qApp->installEventFilter(&watch);
    int started = 0;
    // Each test: «Начать», a moment for the test window to come up and settle, then Esc.
    QTimer start;
    start.setSingleShot(true);
    start.setInterval(50);
    QTimer escape;
    escape.setSingleShot(true);
    escape.setInterval(150);
    QObject::connect(&start, &QTimer::timeout, Form1, [&] {
        if (started++ == tests) {
            Form1->Close();
            return;
        }
        escape.start();
        Form1->Button2->Click();
        start.start();
    });
    QObject::connect(&escape, &QTimer::timeout, U_Test, [&] {
        QWidget* focus = U_Test->focusWidget();
        watch.clock.start();
        PressEscape(focus ? focus : U_Test);
    });
    start.start();
    formlib::Application->Run();

    if (int(watch.waits.size()) != tests) {
        std::fprintf(stderr, "bench_result: %zu of %d tests reached a painted result\n",
                     watch.waits.size(), tests);
        return 1;
    }
    std::vector<double> rest(watch.waits.begin() + 1, watch.waits.end());
    std::sort(rest.begin(), rest.end());
    const size_t n = rest.size();
    const double median = n % 2 ? rest[n / 2] : (rest[n / 2 - 1] + rest[n / 2]) / 2;
    std::printf("%.2f %.2f %.2f\n", watch.waits.front(), median, rest.back());
    return 0;
}
