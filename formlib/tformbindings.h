/*
 * Ties the names stored in a form definition to the pointer members and handler methods of a
 * window class F. Member, Members and Handler build table entries, and TFormBindings<F> searches
 * those tables when the loader asks for a name. The form passed to Bind or Find must really be an
 * F, because the casts down from TForm are unchecked.
 */
#pragma once

#include "formlib/tbindings.h"
#include "formlib/tform.h"

#include <array>
#include <cstddef>
#include <variant>
#include <vector>

namespace formlib {

// A member of window class F that stored controls bind to: one pointer, or an array
// whose element k-1 is the control stored as name<k>.
template <class F> struct TMemberBinding {
    QString name;
    std::size_t count = 0;
    bool array = false;
    std::function<bool(F&, std::size_t, QObject*)> assign; // false when the class differs
};

template <class F> struct THandlerBinding {
    QString name;
    std::variant<void (F::*)(), void (F::*)(int&, Qt::KeyboardModifiers)> method;
};

template <class F, class T> TMemberBinding<F> Member(const char* name, T* F::*member)
{
    return {QString::fromUtf8(name), 1, false, [member](F& form, std::size_t, QObject* control) {
                // The cast result is stored before it is reported, so a null control or one of
                // another class leaves the member null.
                T* typed = dynamic_cast<T*>(control);
                form.*member = typed;
                return typed != nullptr;
            }};
}

template <class F, class T, std::size_t N>
TMemberBinding<F> Members(const char* name, std::array<T*, N> F::*member)
{
    return {QString::fromUtf8(name), N, true,
            [member](F& form, std::size_t index, QObject* control) {
                // The index is not checked here: Bind passes k - 1 only after testing k against
                // the array size.
                T* typed = dynamic_cast<T*>(control);
                (form.*member)[index] = typed;
                return typed != nullptr;
            }};
}

template <class F> THandlerBinding<F> Handler(const char* name, void (F::*method)())
{
    return {QString::fromUtf8(name), method};
}

template <class F>
THandlerBinding<F> Handler(const char* name, void (F::*method)(int&, Qt::KeyboardModifiers))
{
    return {QString::fromUtf8(name), method};
}

template <class F> class TFormBindings : public TBindings {
public:
    TFormBindings(std::vector<TMemberBinding<F>> members, std::vector<THandlerBinding<F>> handlers)
        : members_(std::move(members)), handlers_(std::move(handlers))
    {
    }

    BindResult Bind(TForm& form, const QString& name, QObject* control) const override
    {
        // Single members go first, so one named RadioGroup1 wins over element 1 of an array named
        // RadioGroup.
        for (const TMemberBinding<F>& m : members_) {
            if (!m.array && m.name == name)
                return Assign(m, form, 0, control);
        }
        for (const TMemberBinding<F>& m : members_) {
            if (!m.array || !name.startsWith(m.name))
                continue;
            // With an array RadioGroup of 3, RadioGroup3 gives k = 3 and index 2, while
            // RadioGroup, RadioGroup0, RadioGroup03 and RadioGroup4 are turned down. The search
            // then goes on, since another array may share the prefix.
            const QString digits = name.mid(m.name.size());
            bool ok = false;
            const std::size_t k = digits.toUInt(&ok);
            if (ok && !digits.startsWith(u'0') && !digits.startsWith(u'+') && k >= 1 &&
                k <= m.count)
                return Assign(m, form, k - 1, control);
        }
        return BindResult::UnknownMember;
    }

    QStringList MemberNames() const override
    {
        QStringList names;
        for (const TMemberBinding<F>& m : members_) {
            if (!m.array) {
                names << m.name;
                continue;
            }
            // Counts from 1 to match the numbering Bind accepts.
            for (std::size_t k = 1; k <= m.count; ++k)
                names << m.name + QString::number(k);
        }
        return names;
    }

    FoundHandler Find(TForm& form, const QString& name) const override
    {
        FoundHandler found;
        for (const THandlerBinding<F>& h : handlers_) {
            if (h.name != name)
                continue;
            // The returned function keeps this bare pointer, so it must not be called once the
            // form is destroyed.
            F* f = &static_cast<F&>(form);
            found.found = true;
            if (const auto* notify = std::get_if<void (F::*)()>(&h.method))
                found.notify = [f, m = *notify] { (f->*m)(); };
            else
                found.key = [f, m = std::get<1>(h.method)](int& key, Qt::KeyboardModifiers shift) {
                    (f->*m)(key, shift);
                };
            // The first entry with the name wins; with no match, found stays false and both
            // functions stay empty.
            break;
        }
        return found;
    }

private:
    static BindResult Assign(const TMemberBinding<F>& m, TForm& form, std::size_t index,
                             QObject* control)
    {
        return m.assign(static_cast<F&>(form), index, control) ? BindResult::Bound
                                                               : BindResult::WrongClass;
    }

    std::vector<TMemberBinding<F>> members_;
    std::vector<THandlerBinding<F>> handlers_;
};

} // namespace formlib
