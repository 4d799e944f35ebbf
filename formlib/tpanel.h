#pragma once

#include "formlib/tcontrol.h"

#include <QWidget>

namespace formlib {

enum class TBevelCut { bvNone, bvLowered, bvRaised };

// A container with bevels and a centred caption; lays out its aligned children.
class TPanel : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut bevel);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

    // The area left for children once the bevels and the border are taken off.
    QRect ClientRect() const;
    void Realign();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString caption_;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    TBevelCut bevelInner_ = TBevelCut::bvNone;
    int borderWidth_ = 0;
};

} // namespace formlib
