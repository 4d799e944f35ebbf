// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/events.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace formlib {

class TForm;

// A member of a window class that stored controls bind to: one pointer, or an array whose
// element k-1 is the control stored as name<k>. Made by Member() and Members().
struct MemberBinding {
    QString name;
    std::size_t count = 1;
    bool array = false;
    // Sets element index of the member; false when the control is of another class.
    std::function<bool(TForm& form, std::size_t index, QObject* control)> assign;
};

// A handler of a window class by its stored name. Made by Handler().
struct HandlerBinding {
    QString name;
    std::function<TNotifyEvent(TForm&)> notify; // set for void() handlers
    std::function<TKeyEvent(TForm&)> key;       // set for void(int&, Qt::KeyboardModifiers)
};

// What the loader asks of a window class: its members and handlers by stored name. A window
// class returns one, made once, from its Bindings().
class FormBindings {
public:
    enum class BindResult { Bound, UnknownMember, WrongClass };

    FormBindings(std::vector<MemberBinding> members, std::vector<HandlerBinding> handlers);
    FormBindings(const FormBindings&) = delete;
    FormBindings& operator=(const FormBindings&) = delete;

    BindResult Bind(TForm& form, const QString& name, QObject* control) const;
    // Every stored name the members expect (RadioGroup1 ... RadioGroupN for an array), and
    // how many there are.
    QStringList MemberNames() const;
    std::size_t MemberCount() const { return memberCount_; }
    // The handler of that name, or nullptr.
    const HandlerBinding* FindHandler(const QString& name) const;

private:
    std::vector<MemberBinding> members_;
    // The members that are one pointer, by name: a window may have thousands.
    QHash<QString, const MemberBinding*> singles_;
    std::vector<HandlerBinding> handlers_;
    std::size_t memberCount_ = 0;
};

template <class F, class T> MemberBinding Member(const char* name, T* F::*member)
{
    return {QString::fromUtf8(name), 1, false, [member](TForm& form, std::size_t, QObject* c) {
                T* typed = qobject_cast<T*>(c);
                static_cast<F&>(form).*member = typed;
                return typed != nullptr;
            }};
}

template <class F, class T, std::size_t N>
MemberBinding Members(const char* name, std::array<T*, N> F::*member)
{
    return {QString::fromUtf8(name), N, true, [member](TForm& form, std::size_t index, QObject* c) {
                T* typed = qobject_cast<T*>(c);
                (static_cast<F&>(form).*member)[index] = typed;
                return typed != nullptr;
            }};
}

template <class F> HandlerBinding Handler(const char* name, void (F::*method)())
{
    return {QString::fromUtf8(name),
            [method](TForm& form) -> TNotifyEvent {
                return [f = &static_cast<F&>(form), method] { (f->*method)(); };
            },
            {}};
}

template <class F>
HandlerBinding Handler(const char* name, void (F::*method)(int&, Qt::KeyboardModifiers))
{
    return {QString::fromUtf8(name), {}, [method](TForm& form) -> TKeyEvent {
                return [f = &static_cast<F&>(form), method](int& key, Qt::KeyboardModifiers shift) {
                    (f->*method)(key, shift);
                };
            }};
}

} // namespace formlib
