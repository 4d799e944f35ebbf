// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

namespace formlib {

// One choice of a TRadioGroup. The whole button is its click area, as in the classic
// library; a plain QRadioButton only answers on its indicator and text. Clicked, it takes the
// focus even while it is no Tab stop.
class TGroupButton : public QRadioButton {
    Q_OBJECT
public:
    TGroupButton(const QString& text, QWidget* parent);

signals:
    // Qt has just made this focused choice a Tab stop, chosen or not.
    void FocusEntered();

protected:
    bool hitButton(const QPoint& pos) const override;
    void focusInEvent(QFocusEvent* event) override;
    void nextCheckState() override;
};

} // namespace formlib
