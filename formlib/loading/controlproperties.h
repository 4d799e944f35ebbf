// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/tcontrol.h"

#include <QWidget>
#include <algorithm>

namespace formlib {

// The stored properties that every control has, whatever its Qt base, for the loader to set
// through the meta-object like a control's own Q_PROPERTYs.
class ControlProperties {
    Q_GADGET
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(formlib::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(QString SpokenName READ SpokenName WRITE SetSpokenName)
public:
    ControlProperties(QWidget& widget, TControl& control) : widget_(widget), control_(control) {}

    int Left() const { return widget_.x(); }
    // Each position or size setter changes one figure and passes the current other one along, so
    // the four may be stored in any order. At (10, 20), SetLeft(5) moves to (5, 20).
    void SetLeft(int left) { widget_.move(left, widget_.y()); }
    int Top() const { return widget_.y(); }
    void SetTop(int top) { widget_.move(widget_.x(), top); }
    int Width() const { return widget_.width(); }
    void SetWidth(int width) { widget_.resize(width, widget_.height()); }
    int Height() const { return widget_.height(); }
    void SetHeight(int height) { widget_.resize(widget_.width(), height); }
    TAlign Align() const { return control_.Align(); }
    void SetAlign(TAlign align) { control_.SetAlign(align); }
    // A negative order in the control reads as 0 here: -1 gives 0, and 3 stays 3.
    int TabOrder() const { return std::max(control_.TabOrder(), 0); }
    void SetTabOrder(int order) { control_.SetTabOrder(order); }
    bool TabStop() const { return control_.TabStop(); }
    void SetTabStop(bool tabStop) { control_.SetTabStop(tabStop); }
    // This asks whether the widget itself was hidden; isVisible would also be false while only a
    // parent is not shown.
    bool Visible() const { return !widget_.isHidden(); }
    void SetVisible(bool visible) { widget_.setVisible(visible); }
    bool Enabled() const { return widget_.isEnabled(); }
    void SetEnabled(bool enabled) { widget_.setEnabled(enabled); }
    // The hint is the accessible description; a tool tip only while ShowHint is on.
    QString Hint() const { return widget_.accessibleDescription(); }
    void SetHint(const QString& hint)
    {
        widget_.setAccessibleDescription(hint);
        UpdateToolTip();
    }
    bool ShowHint() const { return control_.ShowHint(); }
    void SetShowHint(bool show)
    {
        control_.SetShowHint(show);
        UpdateToolTip();
    }

    // What a screen reader says for the control's name, where its caption alone would be
    // misread or say too little; empty, it says the caption.
    QString SpokenName() const { return widget_.accessibleName(); }
    void SetSpokenName(const QString& name) { widget_.setAccessibleName(name); }

private:
    // Both setters end here, so Hint and ShowHint may come in either order. An empty text leaves
    // the widget with no tool tip.
    void UpdateToolTip() { widget_.setToolTip(ShowHint() ? Hint() : QString()); }

    // Neither reference is owned. Both are meant to be views of the same control, which must
    // outlive this object.
    QWidget& widget_;
    TControl& control_;
};

} // namespace formlib
