// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>

class QWidget;

namespace formlib {

// News a control sends to its window, which a form answers: the controls know no form, and
// the form tests no control's class to hear them.
class FormNotice : public QEvent {
public:
    enum class Kind {
        ModalResult, // a button was clicked, before its OnClick runs: result is its ModalResult
        PageChanged  // another page came to the front; behind is null for the first page
    };

    static QEvent::Type EventType();
    static FormNotice ModalResult(int result) { return FormNotice(Kind::ModalResult, result); }
    static FormNotice PageChanged(QWidget* behind, QWidget* front)
    {
        return FormNotice(Kind::PageChanged, 0, behind, front);
    }

    Kind NoticeKind() const { return kind_; }
    int Result() const { return result_; }
    QWidget* Behind() const { return behind_; }
    QWidget* Front() const { return front_; }

    // Sends the notice to the window of sender.
    void SendFrom(QWidget* sender);

private:
    FormNotice(Kind kind, int result, QWidget* behind = nullptr, QWidget* front = nullptr)
        : QEvent(EventType()), kind_(kind), result_(result), behind_(behind), front_(front)
    {
    }

    Kind kind_;
    int result_;
    QWidget* behind_;
    QWidget* front_;
};

} // namespace formlib
