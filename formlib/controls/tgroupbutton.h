// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>
#include <functional>

namespace formlib {

// One choice of a TRadioGroup. The whole button is its click area, as in the classic
// library; a plain QRadioButton only answers on its indicator and text. Clicked, it takes the
// focus even while it is no Tab stop.
class TGroupButton : public QRadioButton {
    Q_OBJECT
public:
    // tabStopChanged runs when this choice is chosen or unchosen, and when Qt has just made it,
    // focused, a Tab stop whether chosen or not: a plain function rather than a signal, which
    // would cost a connection for every choice.
    TGroupButton(const QString& text, QWidget* parent, std::function<void()> tabStopChanged);

protected:
    bool hitButton(const QPoint& pos) const override;
    void focusInEvent(QFocusEvent* event) override;
    void checkStateSet() override;
    void nextCheckState() override;

private:
    std::function<void()> tabStopChanged_;
};

} // namespace formlib
