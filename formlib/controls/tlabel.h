#pragma once

#include "formlib/controls/tcontrol.h"

#include <QLabel>

namespace formlib {

// Static text, always plain. With AutoSize and without WordWrap it takes exactly the size
// of its one-line text; otherwise it is a fixed box that wraps and clips.
class TLabel : public QLabel, public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

protected:
    void Loaded() override { AdjustBounds(); }
    void changeEvent(QEvent* event) override;

private:
    // Re-applies the automatic size.
    void AdjustBounds();

    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
};

} // namespace formlib
