// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/form/modalwindows.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace formlib {

namespace {

// Qt on X11 hands the activation of a blocked window to the modal one, which does nothing
// while that is minimised (unmapped); nor do clicks on a blocked window reach the program.
// So the modal window is brought back whenever a window it blocks could be seen without it.
class ModalWatcher : public QObject {
public:
    using QObject::QObject;

    void StateChanged()
    {
        QWidget* const modal = QApplication::activeModalWidget();
        if (!modal || !modal->isMinimized())
            return;
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool blockedInSight =
            std::any_of(windows.begin(), windows.end(), [modal](QWidget* w) {
                const Qt::WindowType type = w->windowType();
                return w != modal && (type == Qt::Window || type == Qt::Dialog) && w->isVisible() &&
                       !w->isMinimized();
            });
        if (!blockedInSight)
            return;
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
        modal->raise();
        modal->activateWindow();
    }
};

ModalWatcher* Watcher()
{
    static QPointer<ModalWatcher> watcher;
    if (!watcher)
        watcher = new ModalWatcher(qApp);
    return watcher;
}

} // namespace

Qt::WindowFlags ModalWindows::ModalFrame(Qt::WindowFlags flags)
{
    flags &= ~(Qt::WindowType_Mask | Qt::WindowMinMaxButtonsHint);
    return flags | Qt::Dialog;
}

void ModalWindows::Watch(QWidget* window)
{
    if (QWindow* const handle = window->windowHandle()) {
        // Queued, so that the window manager has finished what it was doing first.
        QObject::connect(handle, &QWindow::windowStateChanged, Watcher(),
                         &ModalWatcher::StateChanged,
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
}

} // namespace formlib
