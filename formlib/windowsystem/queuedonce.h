// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <utility>

namespace formlib {

// A step that events coming in a burst ask for, run once from the event loop after them: the
// window system and Qt have finished what they were doing by then. Kept as a member of context,
// which the step may not outlive.
class QueuedOnce {
public:
    template <class Step> void Ask(QObject* context, Step step)
    {
        if (std::exchange(pending_, true))
            return;
        QMetaObject::invokeMethod(
            context,
            [this, step] {
                pending_ = false;
                step();
            },
            Qt::QueuedConnection);
    }

private:
    bool pending_ = false;
};

} // namespace formlib
