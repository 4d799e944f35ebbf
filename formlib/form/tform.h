// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/events.h"
#include "formlib/form/formframe.h"
#include "formlib/form/formkeys.h"

#include <QPointer>
#include <QWidget>

class QEventLoop;
class QScrollArea;

namespace formlib {

class ClientLayout;
class FormBindings;

// A window. Its controls live on a client widget, inside a scroll area on a sizeable form, so
// that one made smaller than its controls scrolls. Left/Top/Width/Height are the outer frame,
// ClientWidth/ClientHeight the inside. A window class derives from TForm and lists its
// members and handlers in Bindings(); the loader fills them from the window's definition.
class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(formlib::FormFrame::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(formlib::FormFrame::TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(formlib::FormFrame::TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE SetKeyPreview)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    // For screen readers: the form's accessible description.
    Q_PROPERTY(QString Hint READ accessibleDescription WRITE setAccessibleDescription)
    // For screen readers: the form's accessible name, where the caption alone says too little.
    Q_PROPERTY(QString SpokenName READ accessibleName WRITE setAccessibleName)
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

    int Left() const { return frame_.Left(); }
    void SetLeft(int left) { frame_.SetLeft(left); }
    int Top() const { return frame_.Top(); }
    void SetTop(int top) { frame_.SetTop(top); }
    int Width() const { return frame_.Width(); }
    void SetWidth(int width) { frame_.SetWidth(width); }
    int Height() const { return frame_.Height(); }
    void SetHeight(int height) { frame_.SetHeight(height); }
    int ClientWidth() const { return width(); }
    void SetClientWidth(int width) { frame_.SetClientWidth(width); }
    int ClientHeight() const { return height(); }
    void SetClientHeight(int height) { frame_.SetClientHeight(height); }
    bool Visible() const { return isVisible(); }

    TBorderStyle BorderStyle() const { return frame_.BorderStyle(); }
    void SetBorderStyle(TBorderStyle style);
    TBorderIcons BorderIcons() const { return frame_.BorderIcons(); }
    void SetBorderIcons(TBorderIcons icons) { frame_.SetBorderIcons(icons); }
    TPosition Position() const { return frame_.Position(); }
    void SetPosition(TPosition position) { frame_.SetPosition(position); }
    bool KeyPreview() const { return keys_.KeyPreview(); }
    void SetKeyPreview(bool preview) { keys_.SetKeyPreview(preview); }
    void SetOnKeyDown(TKeyEvent handler) { keys_.SetOnKeyDown(std::move(handler)); }

    // The focused control (the page control for its tab strip), or nullptr.
    QWidget* ActiveControl() const;
    // The widget that has or, while the form is hidden, will get the focus.
    QWidget* RememberedFocus() const;
    void SetRememberedFocus(QWidget* control);

    // The parent of the form's own controls.
    QWidget* Client() const { return client_; }
    // Called by the loader once the form's own properties are set and before its controls
    // exist: a sizeable form puts its client into a scroll area while that is still empty.
    void ArrangeClient();
    // The window class's members and handlers by stored name, for the loader.
    virtual const FormBindings& Bindings() const = 0;
    // Called by the loader once every control exists: builds the Tab chain and the layout.
    void Loaded();

    void setVisible(bool visible) override;

signals:
    // Closed for good, not as the end of a modal showing.
    void Closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Another program destroyed the native window: closed as by the close box, and given a new
    // one when shown again.
    void NativeWindowDestroyed();
    // A page control of the form brought front to the front and sent behind away.
    void PageChanged(const QWidget* behind, QWidget* front);

    FormFrame frame_{*this};
    QScrollArea* scroll_ = nullptr;
    bool arranged_ = false;
    QWidget* client_ = nullptr;
    ClientLayout* layout_ = nullptr;
    FormKeys keys_{*this};
    QString caption_;
    int modalResult_ = 0;
    QEventLoop* modalLoop_ = nullptr;
    // The window a modal showing was opened from, tied to on every mapping while it lasts.
    QPointer<QWidget> opener_;
    QPointer<QWidget> hiddenFocus_;
    bool focusDisturbed_ = false;
    // Made again once hidden.
    bool nativeWindowLost_ = false;
};

} // namespace formlib
