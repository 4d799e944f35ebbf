// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/tradiogroup.h"

#include "formlib/controls/tgroupbutton.h"

#include <QEvent>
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
    // Deletes the old buttons, so pointers got earlier from ItemButton no longer hold.
    qDeleteAll(buttons_);
    buttons_.clear();
    for (const QString& text : items) {
        auto* button = new TGroupButton(text, this, [this] { UpdateTabStops(); });
        buttons_ << button;
        // Qt keeps a child hidden when it is created under a parent already on screen.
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
    // Any index out of range, not just -1, clears the choice.
    if (index >= 0 && index < ItemCount()) {
        buttons_.at(index)->setChecked(true);
        return;
    }
    // ItemButton gives nullptr for -1, so clearing an empty choice does nothing.
    if (QRadioButton* checked = ItemButton(ItemIndex())) {
        // Exclusive choices will not let the chosen one go.
        checked->setAutoExclusive(false);
        checked->setChecked(false);
        checked->setAutoExclusive(true);
    }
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

void TRadioGroup::keyPressEvent(QKeyEvent* event)
{
    // With nothing chosen the arrows only bring the focus in (Down and Right at the first
    // choice, Up and Left at the last), and Space chooses, as among unchosen choices.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    QRadioButton* entry = nullptr;
    // Arrows on the keypad carry KeypadModifier, so it is let through; with Shift, Ctrl or Alt the
    // key goes to the base class.
    if (plain && !buttons_.isEmpty()) {
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            entry = buttons_.first();
            break;
        case Qt::Key_Up:
        case Qt::Key_Left:
            entry = buttons_.last();
            break;
        default:
            break;
        }
    }
    if (!entry) {
        QGroupBox::keyPressEvent(event);
        return;
    }
    entry->setFocus(Qt::OtherFocusReason);
}

} // namespace formlib
