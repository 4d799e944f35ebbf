// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/windowsystem/modalwindows.h"

#include "formlib/windowsystem/queuedonce.h"
#include "formlib/windowsystem/x11calls.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace formlib {

namespace {

// On the screen as the window system shows it: Qt's record of a window's state alone is not
// enough (see ModalWatcher).
bool InSight(const QWidget* window)
{
    const QWindow* const handle = window->windowHandle();
    return window->isVisible() && !window->isMinimized() && handle && handle->isExposed();
}

// Asks for a minimised window back. On X11 that is mapping it (ICCCM), which Qt does only when
// it believes the window minimised, so the watcher maps it itself as well.
void Restore(QWidget* window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
#if QT_CONFIG(xcb)
    if (const X11Calls* const x11 = X11()) {
        x11->mapWindow(x11->connection, xcb_window_t(window->winId()));
        x11->flush(x11->connection);
    }
#endif
    window->raise();
    window->activateWindow();
}

// Qt on X11 hands the activation of a blocked window to the modal one, which it defers while
// that is minimised (unmapped); nor do clicks on a blocked window reach the program. So the
// modal window is brought back whenever a window it blocks is in sight and it is not.
//
// That is decided from what the window system shows, and checked again on every exposure and
// state change of a watched window, because on X11 Qt's record of a state can stay wrong: Qt
// takes a state it asks for as reached, and reports a state only when the window manager's
// differs from the last one reported. openbox announces a window iconic before it unmaps it;
// a restore whose map reaches the server in between is lost, the window goes on to be unmapped,
// and Qt, believing it restored, never reports it minimised again.
class ModalWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Queued, so that the window manager has finished what it was doing first.
        if (event->type() == QEvent::Expose || event->type() == QEvent::WindowStateChange)
            check_.Ask(this, [this] { Check(); });
        return false;
    }

private:
    void Check()
    {
        QWidget* const modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || InSight(modal))
            return;
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool blockedInSight =
            std::any_of(windows.begin(), windows.end(), [modal](const QWidget* w) {
                const Qt::WindowType type = w->windowType();
                return w != modal && (type == Qt::Window || type == Qt::Dialog) && InSight(w);
            });
        if (blockedInSight)
            Restore(modal);
    }

    QueuedOnce check_;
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
    // Installing a filter again only moves it to the front.
    if (QWindow* const handle = window->windowHandle())
        handle->installEventFilter(Watcher());
}

} // namespace formlib
