#pragma once

#include <QRect>

class QWidget;

namespace formlib {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// What every control carries beyond its Qt widget: its Align and its TabOrder.
class TControl {
public:
    virtual ~TControl() = default;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align) { align_ = align; }
    // -1 until a definition gives one; unordered controls keep their creation order.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }
    // True while the loader sets the stored properties, which come in no useful order.
    bool Loading() const { return loading_; }
    void SetLoading(bool loading) { loading_ = loading; }

private:
    TAlign align_ = TAlign::alNone;
    int tabOrder_ = -1;
    bool loading_ = false;
};

// Places the aligned children of container inside area: top and bottom strips first,
// then left and right, then alClient takes what is left.
void AlignChildren(QWidget* container, QRect area);

} // namespace formlib
