// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/align.h"

#include <QList>
#include <QRect>
#include <optional>

class QColor;
class QObject;
class QPalette;
class QWidget;

namespace formlib {

// Where the Tab chain and a window's first focus go inside a control, so that the form's
// focus order needs no list of control classes.
struct FocusRoute {
    QList<QWidget*> widgets;    // taken in this order
    QList<QWidget*> containers; // then the controls inside each of these
};

// The keys a form offers its controls before the focused control sees them.
enum class FormKey {
    Cancel,      // Esc, to every shown and enabled control: the cancel button clicks
    Enter,       // Enter, to the focused control: a push button clicks
    Default,     // Enter the focused control left, to every shown and enabled control
    NextPage,    // Ctrl+Tab, to the focused control and its containers
    PreviousPage // Ctrl+Shift+Tab, the same
};

// What every control carries beyond its Qt widget: its Align, TabOrder and TabStop, and what
// the form and the loader ask of it rather than testing its class: how focus and alignment
// find their way into it, which keys it answers and how a stored colour shows on it.
class TControl {
public:
    explicit TControl(QWidget* widget);
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align) { align_ = align; }
    // -1 until a definition gives one; unordered controls keep their creation order.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    // Whether Tab stops here. A control that takes the focus by clicks only, or not at all, is
    // none; made one, it takes the focus both ways.
    virtual bool TabStop() const;
    virtual void SetTabStop(bool tabStop);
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
    // Whether part, a widget of Qt's own inside this control, takes the focus on its behalf.
    virtual bool IsFocusPart(const QWidget*) const { return false; }
    // Where the focus goes back to for part, a widget inside this control that had it when its
    // window was hidden: part itself, unless the control's state has changed meanwhile.
    virtual QWidget* FocusBack(QWidget* part) { return part; }
    // Lays out the aligned children again; a control that holds none has nothing to do.
    virtual void Realign() {}
    // Does what key does to this control, if anything; true when it used the key.
    virtual bool TakeFormKey(FormKey) { return false; }
    // Puts a stored Color into palette: by default the control's background, filled in.
    virtual void SetStoredColor(QPalette& palette, const QColor& color);

protected:
    // Runs when the loader has set every stored property.
    virtual void Loaded() {}
    QWidget& Widget() const { return widget_; }

private:
    QWidget& widget_;
    TAlign align_ = TAlign::alNone;
    int tabOrder_ = -1;
    bool showHint_ = false;
    bool loading_ = false;
};

// The control that widget is, or nullptr for one of Qt's own widgets inside a control.
TControl* ControlOf(QObject* widget);
const TControl* ControlOf(const QObject* widget);

// A window's or a control's background in color, painted by the widget itself.
void FillBackground(QWidget& widget, QPalette& palette, const QColor& color);

// Places the aligned children of container inside area: top and bottom strips first,
// then left and right, then alClient takes what is left.
void AlignChildren(QWidget* container, QRect area);

} // namespace formlib
