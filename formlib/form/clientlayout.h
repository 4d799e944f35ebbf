// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/windowsystem/queuedonce.h"

#include <QObject>

class QWidget;

namespace formlib {

// Keeps a form's client widget laid out: its aligned children placed again when it is
// resized, and its minimum size, which the form's scroll area scrolls to, following the
// controls placed by position. It watches only the client and its direct children.
class ClientLayout : public QObject {
    Q_OBJECT
public:
    explicit ClientLayout(QWidget* client);

    // Once every control exists: watch them, and align everything (hidden widgets get no
    // resize events until shown), parents before their children.
    void Loaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateExtent();

    QWidget* client_ = nullptr;
    QueuedOnce extentUpdate_;
};

} // namespace formlib
