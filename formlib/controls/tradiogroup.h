// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/tcontrol.h"

#include <QGroupBox>
#include <QStringList>

class QRadioButton;

namespace formlib {

// A captioned group of exclusive choices in one column. A choice is a Tab stop only while
// it is chosen; with nothing chosen the group itself can hold the focus (but is no Tab stop),
// and the arrow keys take it on into the choices.
class TRadioGroup : public QGroupBox, public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString PlaceHint READ PlaceHint WRITE SetPlaceHint)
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

    std::optional<FocusRoute> TabRoute() override;
    // The chosen choice, or the group itself while nothing is chosen.
    std::optional<FocusRoute> EntryRoute() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ArrangeButtons();
    void UpdateTabStops();

    QList<QRadioButton*> buttons_;
    bool tabStop_ = true;
    QString placeHint_;
};

} // namespace formlib
