// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/formnotice.h"

#include <QCoreApplication>
#include <QWidget>

namespace formlib {

// Registers one event type on first use and delivers notices synchronously: the sender's window
// has handled one when SendFrom returns.
QEvent::Type FormNotice::EventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void FormNotice::SendFrom(QWidget* sender)
{
    QCoreApplication::sendEvent(sender->window(), this);
}

} // namespace formlib
