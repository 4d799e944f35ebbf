// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/form/formkeys.h"

#include "formlib/controls/handlerguard.h"
#include "formlib/controls/tcontrol.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <utility>

namespace formlib {

namespace {

// The one application-wide filter: keys must reach a form before the focused control,
// wherever that sits.
class KeyRouter : public QObject {
public:
    // Made with the first form, and anew if a QApplication ends and another starts.
    static KeyRouter& Instance()
    {
        if (!router)
            router = new KeyRouter(qApp);
        return *router;
    }
    // Filters from the first form shown on: until then no key can come, and every event the
    // forms' making sends would pass the filter.
    void Listen()
    {
        if (!listening_)
            qApp->installEventFilter(this);
        listening_ = true;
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
    bool listening_ = false;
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

void FormKeys::Showing()
{
    KeyRouter::Instance().Listen();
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
    switch (event->key()) {
    case Qt::Key_Escape:
        return !(mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) &&
               OfferToControls(FormKey::Cancel);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (TControl* focused = ControlOf(receiver);
            focused && focused->TakeFormKey(FormKey::Enter))
            return true;
        return OfferToControls(FormKey::Default);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (!(mods & Qt::ControlModifier))
            return false;
        const bool forward = event->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
        const FormKey key = forward ? FormKey::NextPage : FormKey::PreviousPage;
        // The pages around the focus, else the form's first page control: the pages turn
        // wherever the focus is, a button under them included.
        for (QWidget* w = receiver; w && w != &window_; w = w->parentWidget()) {
            if (TControl* control = ControlOf(w); control && control->TakeFormKey(key))
                return true;
        }
        return OfferToControls(key);
    }
    default:
        return false;
    }
}

bool FormKeys::OfferToControls(FormKey key) const
{
    for (QWidget* w : window_.findChildren<QWidget*>()) {
        // Visible and enabled with every container up to the form, the form included.
        if (!w->isEnabled() || !w->isVisible())
            continue;
        if (TControl* control = ControlOf(w); control && control->TakeFormKey(key))
            return true;
    }
    return false;
}

} // namespace formlib
