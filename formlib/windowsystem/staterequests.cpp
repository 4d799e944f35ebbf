// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/windowsystem/staterequests.h"

#include "formlib/windowsystem/windowsystem.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace formlib {

namespace {

// One per watched window, its child, connected directly: on Wayland the answer must come
// before Qt draws the next frame.
class StateAnswer : public QObject {
    Q_OBJECT
public:
    explicit StateAnswer(QWidget* window) : QObject(window), window_(window) {}

    void Follow(QWindow* handle)
    {
        if (handle == followed_)
            return;
        if (followed_)
            disconnect(followed_, nullptr, this, nullptr);
        followed_ = handle;
        connect(handle, &QWindow::windowStateChanged, this, &StateAnswer::StateChanged);
        // Active again or hidden, the window is no longer where a minimise put it.
        connect(handle, &QWindow::activeChanged, this, [this] {
            if (followed_ && followed_->isActive())
                minimised_ = remapped_ = false;
        });
        connect(handle, &QWindow::visibleChanged, this, [this] { minimised_ = false; });
        if (OnWayland())
            connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &StateAnswer::FocusMoved,
                    Qt::UniqueConnection);
    }

    void BringBack()
    {
        if (minimised_)
            MapAfresh();
    }

private:
    void StateChanged(Qt::WindowState state)
    {
        const bool fixedSize = window_->minimumSize() == window_->maximumSize();
        if (fixedSize && (state == Qt::WindowMaximized || state == Qt::WindowFullScreen)) {
            if (OnWayland())
                MapAfresh();
            else
                followed_->setWindowStates(followed_->windowStates() &
                                           ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        } else if (state == Qt::WindowMinimized && OnWayland()) {
            // Once the request to minimise has reached the compositor.
            if (window_->isModal())
                MapAfreshSoon();
            else
                minimised_ = true;
        }
    }

    // A compositor that minimises a modal form by a request of its own (KWin's shortcut, say)
    // tells the program nothing of it and hands the keyboard to a window the form blocks: the
    // form is then out of the pupil's reach, and mapped afresh.
    // The compositor hands the keyboard on as the old surface goes, too: that move is not news.
    void FocusMoved(QWindow* focus)
    {
        if (!focus || !followed_ || focus == followed_ || remapped_ || !window_->isVisible() ||
            QApplication::activeModalWidget() != window_ ||
            followed_->isAncestorOf(focus, QWindow::IncludeTransients))
            return;
        MapAfreshSoon();
    }

    // A minimise answered and the keyboard handed away at once ask for one new mapping.
    void MapAfreshSoon()
    {
        if (queued_)
            return;
        queued_ = true;
        QTimer::singleShot(0, this, [this] {
            queued_ = false;
            MapAfresh();
        });
    }

    void MapAfresh()
    {
        if (!window_->isVisible())
            return;
        // Hidden, the window has no surface, so the state is only remembered for the new one.
        // Set on the native window: the form may not have heard of the state it leaves yet.
        window_->hide();
        if (followed_)
            followed_->setWindowStates(Qt::WindowNoState);
        window_->show();
        // Until the new surface has the keyboard.
        remapped_ = true;
    }

    QWidget* const window_;
    QPointer<QWindow> followed_;
    // Minimised on Wayland, which never says when the window is back.
    bool minimised_ = false;
    bool queued_ = false;
    bool remapped_ = false;
};

StateAnswer* AnswerOf(QWidget* window)
{
    return window->findChild<StateAnswer*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void StateRequests::Watch(QWidget* window)
{
    QWindow* const handle = window->windowHandle();
    if (!handle)
        return;
    StateAnswer* answer = AnswerOf(window);
    if (!answer)
        answer = new StateAnswer(window);
    answer->Follow(handle);
}

void StateRequests::BringBack(QWidget* window)
{
    if (StateAnswer* const answer = AnswerOf(window))
        answer->BringBack();
}

} // namespace formlib

#include "staterequests.moc"
