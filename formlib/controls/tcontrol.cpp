// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/tcontrol.h"

#include <QHash>
#include <QPalette>
#include <QWidget>
#include <array>
#include <vector>

namespace formlib {

namespace {

// Every control by its widget. ControlOf is asked about every widget of a form several times
// while it loads, and a cross-cast from QObject costs some ten hash look-ups.
QHash<const QObject*, TControl*>& Controls()
{
    static QHash<const QObject*, TControl*> controls;
    return controls;
}

} // namespace

TControl::TControl(QWidget* widget) : widget_(*widget)
{
    Controls().insert(widget, this);
}

TControl::~TControl()
{
    // In a class that lists its Qt base first, as TButton does, this runs before the widget's own
    // destructor, so ControlOf already gives nullptr while Qt takes the widget apart.
    Controls().remove(&widget_);
}

bool TControl::TabStop() const
{
    return (widget_.focusPolicy() & Qt::TabFocus) != 0;
}

void TControl::SetTabStop(bool tabStop)
{
    // Turning the stop off leaves a NoFocus control as it is, so it does not start taking the
    // focus by clicks.
    if (tabStop)
        widget_.setFocusPolicy(Qt::StrongFocus);
    else if (widget_.focusPolicy() != Qt::NoFocus)
        widget_.setFocusPolicy(Qt::ClickFocus);
}

void TControl::SetStoredColor(QPalette& palette, const QColor& color)
{
    FillBackground(widget_, palette, color);
}

TControl* ControlOf(QObject* widget)
{
    return Controls().value(widget);
}

const TControl* ControlOf(const QObject* widget)
{
    return Controls().value(widget);
}

void FillBackground(QWidget& widget, QPalette& palette, const QColor& color)
{
    palette.setColor(QPalette::Window, color);
    widget.setAutoFillBackground(true);
}

void TControl::SetLoading(bool loading)
{
    loading_ = loading;
    // The flag is cleared first because an override may test it: TLabel sizes itself from here and
    // skips that while Loading() is true.
    if (!loading)
        Loaded();
}

// Each strip placed cuts its share off area, so later ones get only the rest. In 200x100 at (0,0),
// an alTop child 20 high moves the top to 20, an alLeft child 50 wide then gets 50x80 at (0,20),
// and alClient gets 150x80 at (50,20).
void AlignChildren(QWidget* container, QRect area)
{
    static constexpr std::array order{TAlign::alTop, TAlign::alBottom, TAlign::alLeft,
                                      TAlign::alRight, TAlign::alClient};
    // The aligned children, found once: most containers have none.
    struct Aligned {
        QWidget* widget;
        TAlign align;
    };
    std::vector<Aligned> aligned;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const TControl* control = ControlOf(child);
        // isHidden() is the child's own hidden flag, so children still count while their window is
        // not yet shown.
        if (control && control->Align() != TAlign::alNone && !child->isHidden())
            aligned.push_back({child, control->Align()});
    }
    for (const TAlign align : order) {
        for (const auto& [child, childAlign] : aligned) {
            if (childAlign != align)
                continue;
            QRect r = child->geometry();
            switch (align) {
            case TAlign::alTop:
                r = QRect(area.left(), area.top(), area.width(), r.height());
                area.setTop(r.bottom() + 1);
                break;
            case TAlign::alBottom:
                // QRect's bottom() is the last row inside it: with bottom 99 and height 20 the
                // strip starts at 80 and the area then ends at 79.
                r = QRect(area.left(), area.bottom() + 1 - r.height(), area.width(), r.height());
                area.setBottom(r.top() - 1);
                break;
            case TAlign::alLeft:
                r = QRect(area.left(), area.top(), r.width(), area.height());
                area.setLeft(r.right() + 1);
                break;
            case TAlign::alRight:
                r = QRect(area.right() + 1 - r.width(), area.top(), r.width(), area.height());
                area.setRight(r.left() - 1);
                break;
            // Takes nothing off area, so several alClient children share the same rectangle.
            case TAlign::alClient:
                r = area;
                break;
            case TAlign::alNone:
                break;
            }
            child->setGeometry(r);
        }
    }
}

} // namespace formlib
