// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/form/formkeys.h"

#include "formlib/controls/handlerguard.h"
#include "formlib/controls/tbutton.h"
#include "formlib/controls/tpagecontrol.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <memory>

namespace formlib {

namespace {

// The one application-wide filter: keys must reach a form before the focused control,
// wherever that sits.
class KeyRouter : public QObject {
public:
    // Made with the first form, and anew if a QApplication ends and another starts.
    static KeyRouter& Instance()
    {
        if (!router) {
            router = new KeyRouter(qApp);
            qApp->installEventFilter(router);
        }
        return *router;
    }
    static KeyRouter* Existing() { return router; }

    void Add(const QWidget* window, FormKeys* keys) { forms_.insert(window, keys); }
    void Remove(const QWidget* window) { forms_.remove(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool press = event->type() == QEvent::KeyPress;
        if ((!press && event->type() != QEvent::KeyRelease) || event == redispatched_)
            return false;
        auto* receiver = qobject_cast<QWidget*>(watched);
        FormKeys* keys = receiver ? forms_.value(receiver->window()) : nullptr;
        if (!keys)
            return false;
        // A window system may still deliver keys to a window just hidden; a form that is not
        // answering drops them before any control (a button's space, a choice's arrows) acts.
        if (!keys->Answering()) {
            event->accept();
            return true;
        }
        if (!press)
            return false;
        if (!keys->Take(receiver, static_cast<QKeyEvent*>(event))) {
            // Deliver it now, so that its way up the parents does not bring it here again.
            const std::unique_ptr<QEvent> copy(event->clone());
            const QEvent* const outer = std::exchange(redispatched_, copy.get());
            QCoreApplication::sendEvent(receiver, copy.get());
            redispatched_ = outer;
        }
        event->accept();
        return true;
    }

private:
    using QObject::QObject;

    static inline QPointer<KeyRouter> router;

    QHash<const QWidget*, FormKeys*> forms_;
    const QEvent* redispatched_ = nullptr;
};

} // namespace

FormKeys::FormKeys(QWidget& window) : window_(window)
{
    KeyRouter::Instance().Add(&window_, this);
}

FormKeys::~FormKeys()
{
    if (KeyRouter* router = KeyRouter::Existing())
        router->Remove(&window_);
}

bool FormKeys::Answering() const
{
    if (!window_.isVisible() || ending_)
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == &window_;
}

bool FormKeys::Take(QWidget* receiver, const QKeyEvent* event)
{
    return Preview(event) || DialogKey(receiver, event);
}

bool FormKeys::Preview(const QKeyEvent* event)
{
    if (!keyPreview_ || !onKeyDown_)
        return false;
    int key = event->key();
    CallGuarded([&] { onKeyDown_(key, event->modifiers()); });
    return key == 0;
}

bool FormKeys::DialogKey(QWidget* receiver, const QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    TButton* target = nullptr;
    switch (event->key()) {
    case Qt::Key_Escape:
        if (!(mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            target = FindButton(&TButton::Cancel);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Outside a QDialog a focused QPushButton ignores Enter; the classic button clicks.
        target = qobject_cast<TButton*>(receiver);
        if (!target)
            target = FindButton(&TButton::Default);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!(mods & Qt::ControlModifier))
            return false;
        for (QWidget* w = receiver; w && w != &window_; w = w->parentWidget()) {
            if (auto* pages = qobject_cast<TPageControl*>(w)) {
                pages->SelectNextPage(event->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
                return true;
            }
        }
        return false;
    default:
        break;
    }
    if (!target)
        return false;
    target->Click();
    return true;
}

TButton* FormKeys::FindButton(bool (TButton::*role)() const) const
{
    const QList<TButton*> buttons = window_.findChildren<TButton*>();
    const auto it = std::find_if(buttons.begin(), buttons.end(), [&](const TButton* b) {
        // Visible and enabled with every container up to the form, the form included.
        return (b->*role)() && b->isEnabled() && b->isVisible();
    });
    return it == buttons.end() ? nullptr : *it;
}

} // namespace formlib
