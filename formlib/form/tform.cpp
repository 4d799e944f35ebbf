// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/form/tform.h"

#include "formlib/controls/formnotice.h"
#include "formlib/controls/modalresult.h"
#include "formlib/controls/tcontrol.h"
#include "formlib/form/clientlayout.h"
#include "formlib/form/focusorder.h"
#include "formlib/windowsystem/foreignclose.h"
#include "formlib/windowsystem/modalparent.h"
#include "formlib/windowsystem/modalwindows.h"
#include "formlib/windowsystem/staterequests.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QScrollArea>
#include <QTimer>
#include <utility>

namespace formlib {

namespace {

// The window a modal form that just closed hands the keyboard back to.
QPointer<QWidget> reactivate;

void Activate(QWidget* window)
{
    window->activateWindow();
    // A platform may keep a hidden window as its focus window (offscreen does), and then
    // showing it again brings no activation: the widgets would never get the focus back.
    if (QGuiApplication::focusWindow() == window->windowHandle() &&
        QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

} // namespace

TForm::TForm()
{
    // Made here rather than in the initialiser list: adding a child already sends this form
    // events, which need every member in place.
    client_ = new QWidget(this);
    layout_ = new ClientLayout(client_);
    setAttribute(Qt::WA_QuitOnClose, false);
    client_->setFocusPolicy(Qt::NoFocus);
    frame_.UpdateWindowFlags();
    ForeignClose::Watch(this, [this] { NativeWindowDestroyed(); });
}

TForm::~TForm() = default;

void TForm::SetBorderStyle(TBorderStyle style)
{
    frame_.SetBorderStyle(style);
    if (arranged_)
        ArrangeClient();
}

void TForm::ArrangeClient()
{
    // A dialog keeps its size, so its controls never need scrolling; a sizeable form made
    // smaller than its controls scrolls.
    arranged_ = true;
    const bool scrolls = BorderStyle() != TBorderStyle::bsDialog;
    if (scrolls == bool(scroll_))
        return;
    if (scrolls) {
        scroll_ = new QScrollArea(this);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setFocusPolicy(Qt::NoFocus);
        scroll_->setWidgetResizable(true);
        scroll_->setWidget(client_);
        scroll_->setGeometry(rect());
        scroll_->show(); // a child added to a form already shown stays hidden by itself
    } else {
        client_->setParent(this);
        delete std::exchange(scroll_, nullptr);
        client_->setGeometry(rect());
        client_->show();
    }
}

void TForm::SetCaption(const QString& caption)
{
    caption_ = caption;
    // Qt reads "[*]" as the modified-marker placeholder; a doubled one shows as itself.
    QString title = caption;
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title);
}

void TForm::SetModalResult(int result)
{
    modalResult_ = result;
    keys_.SetEnding(result != mrNone && modalLoop_);
    if (result != mrNone && modalLoop_)
        modalLoop_->quit();
}

int TForm::ShowModal()
{
    // A result left over from an earlier showing must not end this one.
    modalResult_ = mrNone;
    const QPointer<QWidget> previous =
        QApplication::activeWindow() ? QApplication::activeWindow() : reactivate.data();
    opener_ = ModalParent::Opener(previous);
    setWindowModality(Qt::ApplicationModal);
    frame_.UpdateWindowFlags();
    Show();
    QEventLoop loop;
    QEventLoop* const outer = std::exchange(modalLoop_, &loop);
    while (modalResult_ == mrNone) {
        if (loop.exec(QEventLoop::DialogExec) != 0)
            break; // the whole application is quitting
    }
    modalLoop_ = outer;
    hide();
    keys_.SetEnding(false);
    opener_ = nullptr;
    ModalParent::Tie(*this, nullptr);
    setWindowModality(Qt::NonModal);
    frame_.UpdateWindowFlags();
    // The window that was active before gets the keyboard back once the handler that showed
    // this form has returned: that window may be a modal form about to close as well, or a
    // new modal form may have opened meanwhile.
    reactivate = previous;
    QTimer::singleShot(0, qApp, [] {
        QWidget* const target = std::exchange(reactivate, nullptr);
        const QWidget* const modal = QApplication::activeModalWidget();
        if (target && target->isVisible() && (!modal || modal == target)) {
            StateRequests::BringBack(target);
            Activate(target);
        }
    });
    return modalResult_;
}

void TForm::Show()
{
    // A window being mapped comes up on top by itself; one already shown is brought there.
    if (isVisible())
        raise();
    show();
}

void TForm::Close()
{
    close();
}

void TForm::closeEvent(QCloseEvent* event)
{
    if (modalLoop_) {
        // Closing a modal form, by Close() or by its close box, is a cancel.
        event->ignore();
        SetModalResult(mrCancel);
        return;
    }
    event->accept();
    emit Closed();
}

QWidget* TForm::RememberedFocus() const
{
    return !isVisible() && hiddenFocus_ ? hiddenFocus_.data() : focusWidget();
}

void TForm::SetRememberedFocus(QWidget* control)
{
    control->setFocus(Qt::OtherFocusReason);
    if (!isVisible())
        hiddenFocus_ = control;
}

QWidget* TForm::ActiveControl() const
{
    QWidget* focus = RememberedFocus();
    if (!focus || focus == this || !isAncestorOf(focus))
        return nullptr;
    QWidget* const parent = focus->parentWidget();
    if (const TControl* owner = ControlOf(parent); owner && owner->IsFocusPart(focus))
        return parent;
    return focus;
}

void TForm::Loaded()
{
    const QList<QWidget*> chain = FocusChain(client_);
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
    layout_->Loaded();
}

void TForm::PageChanged(const QWidget* behind, QWidget* front)
{
    if (!behind || !front)
        return;
    // Qt has already moved a visible focus from the page gone behind onto the new one; the
    // classic rule takes the new page's first control rather than the one it remembers.
    const QWidget* focus = RememberedFocus();
    if (!focus || !(behind->isAncestorOf(focus) || front == focus || front->isAncestorOf(focus)))
        return;
    if (QWidget* first = FirstFocusable(front, FocusKind::AnyFocus))
        SetRememberedFocus(first);
}

void TForm::setVisible(bool visible)
{
    frame_.Showing(visible);
    if (!visible) {
        if (isVisible()) {
            hiddenFocus_ = focusWidget();
            focusDisturbed_ = false;
        }
    } else if (!isVisible()) {
        // A window manager may activate a window just after it was hidden (say, the form
        // under a closing modal one), and Qt then moves its focus for want of a visible one.
        if (focusDisturbed_ && hiddenFocus_ && isAncestorOf(hiddenFocus_)) {
            TControl* owner = ControlOf(hiddenFocus_->parentWidget());
            QWidget* back = owner ? owner->FocusBack(hiddenFocus_) : hiddenFocus_.data();
            back->setFocus(Qt::OtherFocusReason);
        }
        focusDisturbed_ = false;
        hiddenFocus_ = nullptr;
    }
    if (visible)
        keys_.Showing();
    QWidget::setVisible(visible);
    if (visible) {
        ModalWindows::Watch(this);
        StateRequests::Watch(this);
        Activate(this);
    } else if (std::exchange(nativeWindowLost_, false)) {
        destroy(); // the next showing makes a new native window
    }
}

void TForm::NativeWindowDestroyed()
{
    if (isVisible()) {
        nativeWindowLost_ = true;
        close();
    } else {
        destroy();
    }
}

bool TForm::event(QEvent* event)
{
    if (event->type() == FormNotice::EventType()) {
        const auto* notice = static_cast<const FormNotice*>(event);
        if (notice->NoticeKind() == FormNotice::Kind::ModalResult)
            SetModalResult(notice->Result());
        else
            PageChanged(notice->Behind(), notice->Front());
        return true;
    }
    frame_.FrameMayBeKnown();
    // Qt sends the show event once the native window exists and before it is mapped, when
    // the tie goes out with it.
    if (event->type() == QEvent::Show && opener_)
        ModalParent::Tie(*this, opener_);
    if (event->type() == QEvent::WindowActivate && !isVisible())
        focusDisturbed_ = true;
    if (event->type() == QEvent::WindowActivate && isVisible()) {
        QWidget* focus = focusWidget();
        if (!focus || !isAncestorOf(focus)) {
            if (QWidget* first = FirstFocusable(client_, FocusKind::TabStop))
                first->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    return QWidget::event(event);
}

void TForm::resizeEvent(QResizeEvent*)
{
    if (scroll_)
        scroll_->setGeometry(rect());
    else
        client_->setGeometry(rect());
}

} // namespace formlib
