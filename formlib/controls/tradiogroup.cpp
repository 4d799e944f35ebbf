// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/tradiogroup.h"

#include "formlib/controls/tgroupbutton.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>

namespace formlib {

// Keeps one radio button per choice and stacks them in equal rows. The buttons are the only record
// of the choices: texts and the chosen index are read back from them. UpdateTabStops turns the
// checked state into focus policies; it runs after the items or the tab stop setting change, and
// each button gets it as a callback. Resizing, a font change or new items lay the rows out again.
TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent), TControl(this)
{
    setFocusPolicy(Qt::ClickFocus);
}

QStringList TRadioGroup::Items() const
{
    QStringList items;
    for (const QRadioButton* b : buttons_)
        items << b->text();
    return items;
}

void TRadioGroup::SetItems(const QStringList& items)
{
    qDeleteAll(buttons_);
    buttons_.clear();
    for (const QString& text : items) {
        auto* button = new TGroupButton(text, this, [this] { UpdateTabStops(); });
        button->installEventFilter(this);
        buttons_ << button;
        if (isVisible())
            button->show();
    }
    ArrangeButtons();
    UpdateTabStops();
}

int TRadioGroup::ItemCount() const
{
    return int(buttons_.size());
}

int TRadioGroup::ItemIndex() const
{
    for (int i = 0; i < ItemCount(); ++i) {
        if (buttons_.at(i)->isChecked())
            return i;
    }
    return -1;
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index >= 0 && index < ItemCount()) {
        buttons_.at(index)->setChecked(true);
        return;
    }
    if (QRadioButton* checked = ItemButton(ItemIndex())) {
        // Exclusive choices will not let the chosen one go.
        checked->setAutoExclusive(false);
        checked->setChecked(false);
        checked->setAutoExclusive(true);
        // The focus a hidden window keeps goes back to a chosen choice only.
        if (checked->window()->focusWidget() == checked)
            setFocus(Qt::OtherFocusReason);
    }
}

void TRadioGroup::StepChoice(bool forward)
{
    const int count = ItemCount();
    if (count == 0)
        return;
    const int index = ItemIndex();
    const int next =
        index < 0 ? (forward ? 0 : count - 1) : (index + (forward ? 1 : count - 1)) % count;
    SetItemIndex(next);
    buttons_.at(next)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

QRadioButton* TRadioGroup::ItemButton(int index) const
{
    return index >= 0 && index < ItemCount() ? buttons_.at(index) : nullptr;
}

void TRadioGroup::SetTabStop(bool tabStop)
{
    tabStop_ = tabStop;
    UpdateTabStops();
}

std::optional<FocusRoute> TRadioGroup::TabRoute()
{
    FocusRoute route{{this}, {}};
    for (QRadioButton* b : buttons_)
        route.widgets << b;
    return route;
}

std::optional<FocusRoute> TRadioGroup::EntryRoute()
{
    QWidget* chosen = ItemButton(ItemIndex());
    return FocusRoute{{chosen ? chosen : this}, {}};
}

QWidget* TRadioGroup::FocusBack(QWidget* part)
{
    auto* choice = qobject_cast<QRadioButton*>(part);
    return choice && buttons_.contains(choice) && !choice->isChecked() ? this : part;
}

void TRadioGroup::UpdateTabStops()
{
    // Other choices keep ClickFocus, so the mouse can still focus them.
    for (QRadioButton* b : buttons_)
        b->setFocusPolicy(tabStop_ && b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::ArrangeButtons()
{
    if (buttons_.isEmpty())
        return;
    // Rows share the room below the caption evenly, as the classic group does; the style
    // decides where its caption ends.
    const QRect area = contentsRect();
    const int count = int(buttons_.size());
    const int rowHeight = area.height() / count;
    // Pixels left over by the division are split above and below: height 101 with 3 choices gives
    // rows of 33 and starts them 1 pixel down.
    const int top = area.top() + (area.height() % count) / 2;
    for (int i = 0; i < count; ++i)
        buttons_.at(i)->setGeometry(8, top + i * rowHeight, width() - 10, rowHeight);
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::changeEvent(QEvent* event)
{
    // The base class goes first, as it refits the contents area to the new font's caption height.
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ArrangeButtons();
}

namespace {

// +1 for Down and Right, -1 for Up and Left, 0 for any other key or an arrow with Shift,
// Ctrl or Alt.
int ArrowStep(const QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return 0;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    default:
        return 0;
    }
}

} // namespace

void TRadioGroup::keyPressEvent(QKeyEvent* event)
{
    if (const int step = ArrowStep(event))
        StepChoice(step > 0);
    else
        QGroupBox::keyPressEvent(event);
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    // A choice that is not chosen hands the focus it gets to the group, say the focus its
    // window gave back to a choice cleared meanwhile; a mouse press keeps it, as the click it
    // starts chooses.
    if (event->type() == QEvent::FocusIn) {
        const auto* choice = static_cast<QRadioButton*>(watched);
        if (!choice->isChecked() &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Qt's own arrows on a choice choose only from a chosen one, and stop at the ends.
    if (event->type() == QEvent::KeyPress) {
        if (const int step = ArrowStep(static_cast<QKeyEvent*>(event))) {
            StepChoice(step > 0);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace formlib
