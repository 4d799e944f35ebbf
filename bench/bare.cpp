// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program that shows a window: the baseline the quiz's start-up is
// measured against.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bench_bare"));
    // The title window's outer size, so both programs have the same area to paint.
    window.resize(564, 410);
    window.show();
    return app.exec();
}
