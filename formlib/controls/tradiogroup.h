// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/tcontrol.h"

#include <QGroupBox>
#include <QStringList>

class QRadioButton;

namespace formlib {

// A captioned group of exclusive choices in one column. A choice is a Tab stop only while
// it is chosen; with nothing chosen the group itself can hold the focus (but is no Tab stop).
// The arrows choose, the same on the group and on its choices: Down and Right the next choice,
// Up and Left the previous one, round the ends. The focus is on a choice only while it is
// chosen, so that every change of a choice moves the focus and a screen reader tells it.
class TRadioGroup : public QGroupBox, public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString PlaceHint READ PlaceHint WRITE SetPlaceHint)
    Q_PROPERTY(QString ChosenHint READ ChosenHint WRITE SetChosenHint)
    Q_PROPERTY(QString NoneChosenHint READ NoneChosenHint WRITE SetNoneChosenHint)
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
    QStringList Items() const;
    void SetItems(const QStringList& items);
    int ItemCount() const;
    // -1 when nothing is chosen.
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* ItemButton(int index) const;
    // Whether the chosen choice is a Tab stop.
    bool TabStop() const override { return tabStop_; }
    void SetTabStop(bool tabStop) override;
    // How a screen reader tells a choice's place, %1 its number and %2 the number of choices
    // (say '%1 of %2'); empty, it is not told.
    QString PlaceHint() const { return placeHint_; }
    void SetPlaceHint(const QString& hint) { placeHint_ = hint; }
    // How a screen reader tells what is chosen, after the caption and the choices: %1 the
    // chosen choice (say 'chosen: %1'), or NoneChosenHint; both empty, it is not told.
    QString ChosenHint() const { return chosenHint_; }
    void SetChosenHint(const QString& hint) { chosenHint_ = hint; }
    QString NoneChosenHint() const { return noneChosenHint_; }
    void SetNoneChosenHint(const QString& hint) { noneChosenHint_ = hint; }
    // Chooses the next choice (the previous one, going back), round from the last to the first,
    // or the first (the last) while nothing is chosen; the focus goes with it.
    void StepChoice(bool forward);

    std::optional<FocusRoute> TabRoute() override;
    // The chosen choice, or the group itself while nothing is chosen.
    std::optional<FocusRoute> EntryRoute() override;
    // A choice cleared meanwhile hands the focus to the group.
    QWidget* FocusBack(QWidget* part) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ArrangeButtons();
    void UpdateTabStops();

    QList<QRadioButton*> buttons_;
    bool tabStop_ = true;
    QString placeHint_;
    QString chosenHint_;
    QString noneChosenHint_;
};

} // namespace formlib
