// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace formlib {

// A form's outer frame, as the classic library counts it: Left/Top/Width/Height include the
// window manager's frame, ClientWidth/ClientHeight do not. Qt sizes only the inside of a
// window and learns the frame once the window is mapped, so an outer size given earlier is
// set again then. It also keeps the border style and icons, centres the form on its first
// showing, and on every showing moves a form that would not lie whole on its screen.
class FormFrame {
    Q_GADGET
public:
    enum class TBorderStyle { bsSizeable, bsDialog };
    Q_ENUM(TBorderStyle)
    enum class TPosition { poDesigned, poScreenCenter };
    Q_ENUM(TPosition)
    enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
    Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
    Q_FLAG(TBorderIcons)

    explicit FormFrame(QWidget& window);

    int Left() const;
    void SetLeft(int left);
    int Top() const;
    void SetTop(int top);
    int Width() const;
    void SetWidth(int width);
    int Height() const;
    void SetHeight(int height);
    void SetClientWidth(int width);
    void SetClientHeight(int height);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }

    // Sets the window's flags from the border style and icons.
    void UpdateWindowFlags();
    // Called before the window is shown or hidden.
    void Showing(bool visible);
    // Called on every event of the window: the frame may be known by now.
    void FrameMayBeKnown();

private:
    void SetClientSize(QSize size);
    void ApplyPendingOuterSize();
    // The outer size as far as it is known: a stored one stands for the frame not known yet.
    QSize OuterSize() const;
    void KeepOnScreen(QSize outer);
    // Where Qt's whole logical pixels miss the screen pixel the frame belongs at, puts it there.
    void PlaceInScreenPixels(bool centred);

    QWidget& window_;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    TBorderIcons borderIcons_ = {biSystemMenu, biMinimize, biMaximize};
    TPosition position_ = TPosition::poDesigned;
    bool shownBefore_ = false;
    bool recentre_ = false;
    // Kept on screen again once the frame is known, from where it was put: the outer size
    // known by then may differ from the stored one.
    bool refit_ = false;
    QPoint placed_;
    // The frame's place last asked for in screen pixels: it stands while Qt's rounded place is
    // the same, even before the window manager has moved the frame there.
    std::optional<QPoint> askedInScreenPixels_;
    // Width/Height given before the window manager told the frame size: redone once known.
    QSize pendingOuter_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FormFrame::TBorderIcons)

using TBorderStyle = FormFrame::TBorderStyle;
using TPosition = FormFrame::TPosition;
using TBorderIcon = FormFrame::TBorderIcon;
using TBorderIcons = FormFrame::TBorderIcons;

// Where poScreenCenter puts a window of outer size `window` on a screen of size `screen`.
QPoint ScreenCenterPosition(QSize screen, QSize window);

// Where a window whose outer frame is `frame` goes to lie whole on `area`, moved no further
// than it must: where it does already it stays, and one larger than the area keeps its
// top-left corner on it.
QPoint KeptOnScreenPosition(QRect area, QRect frame);

} // namespace formlib
