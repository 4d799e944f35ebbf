#pragma once

#include "formlib/tcontrol.h"

#include <QLabel>

namespace formlib {

// Static text, always plain. With AutoSize and without WordWrap it takes exactly the size
// of its one-line text; otherwise it is a fixed box that wraps and clips.
class TLabel : public QLabel, public TControl {
    Q_OBJECT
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

    // Re-applies the automatic size; the loader calls it once all properties are set.
    void AdjustBounds();

protected:
    void changeEvent(QEvent* event) override;

private:
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
};

} // namespace formlib
