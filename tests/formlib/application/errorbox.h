// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application's error box as the tests see it: read, then answered with OK.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

struct SeenBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
};

// Once poll runs, the first message box to come up is handed to seen and closed with OK.
inline void AnswerErrorBox(QTimer& poll, std::function<void(const SeenBox&)> seen)
{
    QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, seen = std::move(seen)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        seen({box->text(), box->windowTitle(), box->icon(), box->standardButtons(),
              box->textFormat()});
        box->button(QMessageBox::Ok)->click();
    });
}
