// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/align.h"

#include <QList>
#include <QRect>
#include <optional>

class QWidget;

namespace formlib {

// Where the Tab chain and a window's first focus go inside a control, so that the form's
// focus order needs no list of control classes.
struct FocusRoute {
    QList<QWidget*> widgets;    // taken in this order
    QList<QWidget*> containers; // then the controls inside each of these
};

// What every control carries beyond its Qt widget: its Align and its TabOrder, and how focus
// and alignment find their way into it.
class TControl {
public:
    virtual ~TControl() = default;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align) { align_ = align; }
    // -1 until a definition gives one; unordered controls keep their creation order.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    // Whether the hint shows as a tool tip; it is the control's description for screen
    // readers either way.
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show) { showHint_ = show; }
    // True while the loader sets the stored properties, which come in no useful order.
    bool Loading() const { return loading_; }
    void SetLoading(bool loading);

    // What Tab visits for this control; nullopt for a plain control, its own only stop.
    virtual std::optional<FocusRoute> TabRoute() { return std::nullopt; }
    // Where the focus goes first when it enters this control.
    virtual std::optional<FocusRoute> EntryRoute() { return TabRoute(); }
    // Lays out the aligned children again; a control that holds none has nothing to do.
    virtual void Realign() {}

protected:
    // Runs when the loader has set every stored property.
    virtual void Loaded() {}

private:
    TAlign align_ = TAlign::alNone;
    int tabOrder_ = -1;
    bool showHint_ = false;
    bool loading_ = false;
};

// Places the aligned children of container inside area: top and bottom strips first,
// then left and right, then alClient takes what is left.
void AlignChildren(QWidget* container, QRect area);

} // namespace formlib
