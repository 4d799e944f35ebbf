#pragma once

#include "formlib/tbindings.h"

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

class QEventLoop;
class QKeyEvent;
class QScrollArea;

namespace formlib {

class TButton;

enum class TBorderStyle { bsSizeable, bsDialog };
enum class TPosition { poDesigned, poScreenCenter };
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

// A window. Its controls live on a client widget inside a scroll area, so a sizeable form
// made smaller than its controls scrolls. Left/Top/Width/Height are the outer frame,
// ClientWidth/ClientHeight the inside. A window class derives from TForm and lists its
// members and handlers in Bindings(); the loader fills them from the window's definition.
class TForm : public QWidget {
    Q_OBJECT
public:
    TForm();
    ~TForm() override;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result);
    int ShowModal();
    void Show();
    void Hide() { hide(); }
    void Close();

    int Left() const { return frameGeometry().x(); }
    void SetLeft(int left) { move(left, Top()); }
    int Top() const { return frameGeometry().y(); }
    void SetTop(int top) { move(Left(), top); }
    int Width() const { return frameGeometry().width(); }
    void SetWidth(int width);
    int Height() const { return frameGeometry().height(); }
    void SetHeight(int height);
    int ClientWidth() const { return width(); }
    void SetClientWidth(int width);
    int ClientHeight() const { return height(); }
    void SetClientHeight(int height);
    bool Visible() const { return isVisible(); }

    // The focused control (the page control for its tab strip), or nullptr.
    QWidget* ActiveControl() const;
    // The widget that has or, while the form is hidden, will get the focus.
    QWidget* RememberedFocus() const;
    void SetRememberedFocus(QWidget* control);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    int BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(int icons);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool preview) { keyPreview_ = preview; }
    void SetOnKeyDown(TKeyEvent handler) { onKeyDown_ = std::move(handler); }

    // The parent of the form's own controls.
    QWidget* Client() const { return client_; }
    // Called by the loader once every control exists: builds the Tab chain and the layout.
    void Loaded();

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class FormBuilder;
    virtual const TBindings& Bindings() const = 0;

    bool PreviewKey(QWidget* receiver, QKeyEvent* event);
    bool DialogKey(QWidget* receiver, const QKeyEvent* event);
    TButton* CancelButton() const;
    TButton* DefaultButton() const;
    void SetClientSize(QSize size);
    void ApplyPendingOuterSize();
    void UpdateWindowFlags();
    void UpdateExtent();

    QScrollArea* scroll_ = nullptr;
    QWidget* client_ = nullptr;
    QString caption_;
    int modalResult_ = 0;
    QEventLoop* modalLoop_ = nullptr;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    int borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TPosition position_ = TPosition::poDesigned;
    bool keyPreview_ = false;
    TKeyEvent onKeyDown_;
    bool shownBefore_ = false;
    bool recentre_ = false;
    QPointer<QWidget> hiddenFocus_;
    bool focusDisturbed_ = false;
    // Width/Height given before the window manager told the frame size: redone once known.
    QSize pendingOuter_;
    const QEvent* redispatched_ = nullptr;
};

// Where poScreenCenter puts a window of outer size `window` on a screen of size `screen`.
QPoint ScreenCenterPosition(QSize screen, QSize window);

} // namespace formlib
