// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/form/formframe.h"

#include "formlib/windowsystem/modalwindows.h"
#include "formlib/windowsystem/windowmanagerframe.h"
#include "formlib/windowsystem/windowsystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace formlib {

namespace {

QSize PrimaryScreenSize()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

} // namespace

QPoint ScreenCenterPosition(QSize screen, QSize window)
{
    // A window of 800x600 on a screen of 1920x1080 goes to (560, 240); one larger than the screen
    // would come out negative and is put at 0 instead.
    return QPoint(std::max(0, (screen.width() - window.width()) / 2),
                  std::max(0, (screen.height() - window.height()) / 2));
}

QPoint KeptOnScreenPosition(QRect area, QRect frame)
{
    const auto axis = [](int at, int length, int start, int areaLength) {
        // The min pulls the far edge in, and the max comes last so that the near edge wins. On a
        // length of 1920 starting at 0, a window of 400 at 1800 goes to 1520, and one of 2000 at
        // 50 goes to 0.
        return std::max(std::min(at, start + areaLength - length), start);
    };
    return QPoint(axis(frame.x(), frame.width(), area.x(), area.width()),
                  axis(frame.y(), frame.height(), area.y(), area.height()));
}

FormFrame::FormFrame(QWidget& window) : window_(window) {}

int FormFrame::Left() const
{
    return window_.frameGeometry().x();
}

void FormFrame::SetLeft(int left)
{
    window_.move(left, Top());
}

int FormFrame::Top() const
{
    return window_.frameGeometry().y();
}

void FormFrame::SetTop(int top)
{
    window_.move(Left(), top);
}

// The outer size counts the frame as the stored one does (see WindowManagerFrame), so that it
// reads back as set at any scale.
int FormFrame::Width() const
{
    return window_.width() + WindowManagerFrame(window_).width();
}

void FormFrame::SetWidth(int width)
{
    // Remembered because the frame may still be unknown and count as 0: a width of 400 then makes
    // the client 400 wide, and ApplyPendingOuterSize corrects it to 392 once a frame 8 wide is
    // known.
    pendingOuter_.setWidth(width);
    SetClientSize(QSize(width - WindowManagerFrame(window_).width(), window_.height()));
}

int FormFrame::Height() const
{
    return window_.height() + WindowManagerFrame(window_).height();
}

void FormFrame::SetHeight(int height)
{
    pendingOuter_.setHeight(height);
    SetClientSize(QSize(window_.width(), height - WindowManagerFrame(window_).height()));
}

void FormFrame::SetClientWidth(int width)
{
    // Drops an outer width waiting for the frame, which would otherwise overwrite this newer
    // client width later.
    pendingOuter_.setWidth(-1);
    SetClientSize(QSize(width, window_.height()));
}

void FormFrame::SetClientHeight(int height)
{
    pendingOuter_.setHeight(-1);
    SetClientSize(QSize(window_.width(), height));
}

void FormFrame::SetClientSize(QSize size)
{
    size = size.expandedTo(QSize(0, 0));
    if (borderStyle_ == TBorderStyle::bsDialog) {
        window_.setFixedSize(size);
        return;
    }
    // Under a scale factor Qt asks an X11 window manager for sizes in steps of the factor rounded
    // (2 pixels at 1.5) counted from the base size, and the window manager keeps to them: with the
    // client as the base, the design's size is one of the steps.
    window_.setBaseSize(size);
    window_.resize(size);
}

void FormFrame::ApplyPendingOuterSize()
{
    const QSize frame = WindowManagerFrame(window_);
    if (frame.isNull())
        return; // the window manager has not said yet
    const QSize outer = pendingOuter_;
    // Cleared ahead of the resize below, whose events can lead back here through FrameMayBeKnown.
    pendingOuter_ = QSize();
    QSize client = window_.size();
    if (outer.width() >= 0)
        client.setWidth(outer.width() - frame.width());
    if (outer.height() >= 0)
        client.setHeight(outer.height() - frame.height());
    SetClientSize(client);
}

void FormFrame::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    // Lifts the limits setFixedSize() left from a time as a dialog; without this the form could
    // not be resized.
    if (style == TBorderStyle::bsSizeable) {
        window_.setMinimumSize(0, 0);
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // Keeps the current size, but for a dialog this is the step that fixes it.
    SetClientSize(window_.size());
    UpdateWindowFlags();
}

void FormFrame::SetBorderIcons(TBorderIcons icons)
{
    borderIcons_ = icons;
    UpdateWindowFlags();
}

void FormFrame::UpdateWindowFlags()
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons_ & biSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderStyle_ == TBorderStyle::bsDialog) {
        flags |= Qt::Dialog;
    } else {
        flags |= Qt::Window;
        if (borderIcons_ & biMinimize)
            flags |= Qt::WindowMinimizeButtonHint;
        if (borderIcons_ & biMaximize)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    // Comes after the style and icons have been worked in, so that ModalFrame receives the
    // complete flags.
    if (window_.isModal())
        flags = ModalWindows::ModalFrame(flags);
    // setWindowFlags() hides the window, so its visibility is read first and restored afterwards.
    const bool visible = window_.isVisible();
    window_.setWindowFlags(flags);
    if (visible)
        window_.show();
}

QSize FormFrame::OuterSize() const
{
    QSize outer = window_.frameGeometry().size();
    // Each axis is taken on its own: a pending width can stand beside a height read from the
    // window.
    if (pendingOuter_.width() >= 0)
        outer.setWidth(pendingOuter_.width());
    if (pendingOuter_.height() >= 0)
        outer.setHeight(pendingOuter_.height());
    return outer;
}

void FormFrame::KeepOnScreen(QSize outer)
{
    // Starts from placed_ and not from the current position, which an earlier fit with a
    // provisional size may already have shifted.
    const QRect frame(placed_, outer);
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    // The centre of the frame may lie on no screen at all; the window's own screen serves then.
    if (!screen)
        screen = window_.screen();
    const QPoint kept = KeptOnScreenPosition(screen->availableGeometry(), frame);
    if (kept != window_.frameGeometry().topLeft())
        window_.move(kept);
}

void FormFrame::Showing(bool visible)
{
    // Wayland reports no positions and places every window itself: its placement stands.
    if (!visible || OnWayland()) {
        recentre_ = false;
        refit_ = false;
        return;
    }
    // Centring happens on the first showing only, so a form shown again stays where it was left.
    if (!shownBefore_ && position_ == TPosition::poScreenCenter) {
        window_.move(ScreenCenterPosition(PrimaryScreenSize(), OuterSize()));
        // Without a stored outer size the frame is guessed as none: redo it once known.
        recentre_ = true;
    }
    shownBefore_ = true;
    // Recorded after centring but before KeepOnScreen moves the window, so the later fit can start
    // from the intended place.
    placed_ = window_.frameGeometry().topLeft();
    KeepOnScreen(OuterSize());
    refit_ = true;
}

void FormFrame::FrameMayBeKnown()
{
    if (pendingOuter_.width() >= 0 || pendingOuter_.height() >= 0)
        ApplyPendingOuterSize();
    if ((recentre_ || refit_) && window_.frameGeometry().size() != window_.size()) {
        if (recentre_) {
            placed_ = ScreenCenterPosition(PrimaryScreenSize(), window_.frameGeometry().size());
            window_.move(placed_);
        }
        KeepOnScreen(window_.frameGeometry().size());
        PlaceInScreenPixels(recentre_);
        recentre_ = false;
        refit_ = false;
    }
}

void FormFrame::PlaceInScreenPixels(bool centred)
{
    const qreal ratio = window_.devicePixelRatioF();
    if (ratio == 1.0)
        return;
    const std::optional<QMargins> frame = ScreenFrame(window_);
    const std::optional<QSize> screenPixels = ScreenSizeInPixels(window_);
    if (!frame || !screenPixels)
        return;
    // The available area in screen pixels, an edge on the screen's own edge kept exactly there.
    const QRect screen = window_.screen()->geometry();
    const QRect available = window_.screen()->availableGeometry();
    const auto pixel = [ratio](int logical) { return qRound(logical * ratio); };
    const QRect area(QPoint(pixel(available.left()), pixel(available.top())),
                     QPoint(available.right() == screen.right() ? screenPixels->width() - 1
                                                                : pixel(available.right() + 1) - 1,
                            available.bottom() == screen.bottom()
                                ? screenPixels->height() - 1
                                : pixel(available.bottom() + 1) - 1));
    const QSize outer = (QSizeF(window_.size()) * ratio).toSize() +
                        QSize(frame->left() + frame->right(), frame->top() + frame->bottom());
    // Where the frame was last asked to be, or is already, when that is the place it was put in
    // Qt's rounded pixels: the window manager may not have moved it there yet.
    const QPoint asPlaced = (QPointF(placed_) * ratio).toPoint();
    const auto roundsToPlaced = [asPlaced, ratio](const std::optional<QPoint>& place) {
        return place && std::abs(place->x() - asPlaced.x()) < ratio &&
               std::abs(place->y() - asPlaced.y()) < ratio;
    };
    const std::optional<QPoint> now = ScreenFramePlace(window_, *frame);
    const QPoint wanted = centred ? ScreenCenterPosition(*screenPixels, outer)
                          : roundsToPlaced(askedInScreenPixels_) ? *askedInScreenPixels_
                          : roundsToPlaced(now)                  ? *now
                                                                 : asPlaced;
    askedInScreenPixels_ = KeptOnScreenPosition(area, QRect(wanted, outer));
    PlaceFrameInScreenPixels(window_, *frame, *askedInScreenPixels_);
}

} // namespace formlib
