#include "formlib/tform.h"

#include "formlib/focusorder.h"
#include "formlib/modalresult.h"
#include "formlib/modalwindows.h"
#include "formlib/tapplication.h"
#include "formlib/tbutton.h"
#include "formlib/tcontrol.h"
#include "formlib/tpagecontrol.h"
#include "formlib/tpanel.h"
#include "formlib/ttabsheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <memory>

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

QPoint ScreenCenterPosition(QSize screen, QSize window)
{
    return QPoint(std::max(0, (screen.width() - window.width()) / 2),
                  std::max(0, (screen.height() - window.height()) / 2));
}

TForm::TForm()
{
    // Made here rather than in the initialiser list: adding a child already sends this form
    // events, which need every member in place.
    scroll_ = new QScrollArea(this);
    client_ = new QWidget;
    setAttribute(Qt::WA_QuitOnClose, false);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(client_);
    client_->setFocusPolicy(Qt::NoFocus);
    UpdateWindowFlags();
    // Keys must reach the form before the focused control, wherever that sits.
    qApp->installEventFilter(this);
}

TForm::~TForm()
{
    Application->FormDestroyed(this);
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
    if (result != mrNone && modalLoop_)
        modalLoop_->quit();
}

int TForm::ShowModal()
{
    // A result left over from an earlier showing must not end this one.
    modalResult_ = mrNone;
    const QPointer<QWidget> previous =
        QApplication::activeWindow() ? QApplication::activeWindow() : reactivate.data();
    setWindowModality(Qt::ApplicationModal);
    UpdateWindowFlags();
    Show();
    QEventLoop loop;
    QEventLoop* const outer = std::exchange(modalLoop_, &loop);
    while (modalResult_ == mrNone) {
        if (loop.exec(QEventLoop::DialogExec) != 0)
            break; // the whole application is quitting
    }
    modalLoop_ = outer;
    hide();
    setWindowModality(Qt::NonModal);
    UpdateWindowFlags();
    // The window that was active before gets the keyboard back once the handler that showed
    // this form has returned: that window may be a modal form about to close as well, or a
    // new modal form may have opened meanwhile.
    reactivate = previous;
    QTimer::singleShot(0, qApp, [] {
        QWidget* const target = std::exchange(reactivate, nullptr);
        const QWidget* const modal = QApplication::activeModalWidget();
        if (target && target->isVisible() && (!modal || modal == target))
            Activate(target);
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
    if (Application->MainForm() == this)
        Application->Terminate();
}

void TForm::SetWidth(int width)
{
    pendingOuter_.setWidth(width);
    SetClientSize(QSize(width - (frameGeometry().width() - QWidget::width()), height()));
}

void TForm::SetHeight(int height)
{
    pendingOuter_.setHeight(height);
    SetClientSize(QSize(QWidget::width(), height - (frameGeometry().height() - QWidget::height())));
}

void TForm::SetClientWidth(int width)
{
    pendingOuter_.setWidth(-1);
    SetClientSize(QSize(width, height()));
}

void TForm::SetClientHeight(int height)
{
    pendingOuter_.setHeight(-1);
    SetClientSize(QSize(QWidget::width(), height));
}

void TForm::SetClientSize(QSize size)
{
    size = size.expandedTo(QSize(0, 0));
    if (borderStyle_ == TBorderStyle::bsDialog)
        setFixedSize(size);
    else
        resize(size);
}

void TForm::ApplyPendingOuterSize()
{
    const QSize frame = frameGeometry().size() - size();
    if (frame.isNull())
        return; // the window manager has not said yet
    const QSize outer = pendingOuter_;
    pendingOuter_ = QSize();
    QSize client = size();
    if (outer.width() >= 0)
        client.setWidth(outer.width() - frame.width());
    if (outer.height() >= 0)
        client.setHeight(outer.height() - frame.height());
    SetClientSize(client);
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
    if (auto* pages = qobject_cast<TPageControl*>(focus->parentWidget());
        pages && pages->tabBar() == focus)
        return pages;
    return focus;
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    if (style == TBorderStyle::bsSizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    SetClientSize(size());
    UpdateWindowFlags();
}

void TForm::SetBorderIcons(int icons)
{
    borderIcons_ = icons;
    UpdateWindowFlags();
}

void TForm::UpdateWindowFlags()
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons_ & biSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderStyle_ == TBorderStyle::bsDialog) {
        flags |= Qt::Dialog;
    } else {
        flags |= Qt::Window;
        if (borderIcons_ & biMinimize)
            flags |= Qt::WindowMinimizeButtonHint;
        if (borderIcons_ & biMaximize)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (isModal())
        flags = ModalWindows::ModalFrame(flags);
    const bool visible = isVisible();
    setWindowFlags(flags);
    if (visible)
        show();
}

void TForm::Loaded()
{
    const QList<QWidget*> chain = FocusChain(client_);
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
    // Hidden widgets get no resize events until shown: align everything once now, parents
    // before their children.
    AlignChildren(client_, client_->rect());
    for (QWidget* w : client_->findChildren<QWidget*>()) {
        if (auto* panel = qobject_cast<TPanel*>(w))
            panel->Realign();
        else if (auto* sheet = qobject_cast<TTabSheet*>(w))
            sheet->Realign();
    }
    UpdateExtent();
}

void TForm::UpdateExtent()
{
    QSize extent(0, 0);
    for (const QWidget* child : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* control = dynamic_cast<const TControl*>(child);
        if (!control || control->Align() != TAlign::alNone || child->isHidden())
            continue;
        extent =
            extent.expandedTo(QSize(child->geometry().right() + 1, child->geometry().bottom() + 1));
    }
    client_->setMinimumSize(extent);
}

void TForm::setVisible(bool visible)
{
    if (visible && !shownBefore_) {
        shownBefore_ = true;
        if (position_ == TPosition::poScreenCenter) {
            QSize outer = frameGeometry().size();
            if (pendingOuter_.width() >= 0)
                outer.setWidth(pendingOuter_.width());
            if (pendingOuter_.height() >= 0)
                outer.setHeight(pendingOuter_.height());
            move(ScreenCenterPosition(QGuiApplication::primaryScreen()->geometry().size(), outer));
            // Without a stored outer size the frame is guessed as none: redo it once known.
            recentre_ = true;
        }
    }
    if (!visible) {
        recentre_ = false;
        if (isVisible()) {
            hiddenFocus_ = focusWidget();
            focusDisturbed_ = false;
        }
    } else if (!isVisible()) {
        // A window manager may activate a window just after it was hidden (say, the form
        // under a closing modal one), and Qt then moves its focus for want of a visible one.
        if (focusDisturbed_ && hiddenFocus_ && isAncestorOf(hiddenFocus_))
            hiddenFocus_->setFocus(Qt::OtherFocusReason);
        focusDisturbed_ = false;
        hiddenFocus_ = nullptr;
    }
    QWidget::setVisible(visible);
    if (visible) {
        ModalWindows::Watch(this);
        Activate(this);
    }
}

bool TForm::event(QEvent* event)
{
    if (pendingOuter_.width() >= 0 || pendingOuter_.height() >= 0)
        ApplyPendingOuterSize();
    if (recentre_ && frameGeometry().size() != size()) {
        recentre_ = false;
        move(ScreenCenterPosition(QGuiApplication::primaryScreen()->geometry().size(),
                                  frameGeometry().size()));
    }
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
    scroll_->setGeometry(rect());
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* receiver = qobject_cast<QWidget*>(watched);
        if (!receiver || receiver->window() != this || event == redispatched_)
            return false;
        return PreviewKey(receiver, static_cast<QKeyEvent*>(event));
    }
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == client_ && event->type() == QEvent::Resize)
            AlignChildren(client_, client_->rect());
        else if (watched->parent() == client_)
            UpdateExtent();
        return false;
    default:
        return false;
    }
}

bool TForm::PreviewKey(QWidget* receiver, QKeyEvent* event)
{
    if (keyPreview_ && onKeyDown_) {
        int key = event->key();
        CallGuarded([&] { onKeyDown_(key, event->modifiers()); });
        if (key == 0)
            return true;
    }
    if (!DialogKey(receiver, event)) {
        // Deliver it now, so that its way up the parents does not bring it here again.
        const std::unique_ptr<QEvent> copy(event->clone());
        const QEvent* const outer = std::exchange(redispatched_, copy.get());
        QCoreApplication::sendEvent(receiver, copy.get());
        redispatched_ = outer;
    }
    event->accept();
    return true;
}

bool TForm::DialogKey(QWidget* receiver, const QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Escape:
        if (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            return false;
        if (TButton* cancel = CancelButton()) {
            cancel->Click();
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Outside a QDialog a focused QPushButton ignores Enter; the classic button clicks.
        if (auto* button = qobject_cast<TButton*>(receiver)) {
            button->Click();
            return true;
        }
        if (TButton* byDefault = DefaultButton()) {
            byDefault->Click();
            return true;
        }
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!(mods & Qt::ControlModifier))
            return false;
        for (QWidget* w = receiver; w && w != this; w = w->parentWidget()) {
            if (auto* pages = qobject_cast<TPageControl*>(w)) {
                pages->SelectNextPage(event->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

TButton* TForm::CancelButton() const
{
    const QList<TButton*> buttons = client_->findChildren<TButton*>();
    const auto it = std::find_if(buttons.begin(), buttons.end(), [this](const TButton* b) {
        return b->Cancel() && b->isEnabled() && b->isVisibleTo(this);
    });
    return it == buttons.end() ? nullptr : *it;
}

TButton* TForm::DefaultButton() const
{
    const QList<TButton*> buttons = client_->findChildren<TButton*>();
    const auto it = std::find_if(buttons.begin(), buttons.end(), [this](const TButton* b) {
        return b->Default() && b->isEnabled() && b->isVisibleTo(this);
    });
    return it == buttons.end() ? nullptr : *it;
}

} // namespace formlib
