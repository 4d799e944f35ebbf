// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/form/formbindings.h"

namespace formlib {

FormBindings::FormBindings(std::vector<MemberBinding> members, std::vector<HandlerBinding> handlers)
    : members_(std::move(members)), handlers_(std::move(handlers))
{
    for (const MemberBinding& m : members_) {
        memberCount_ += m.count;
        // The stored pointers lead into members_, which is not changed after construction; with
        // copying deleted they stay valid. Of two single members with one name the first is kept.
        if (!m.array && !singles_.contains(m.name))
            singles_.insert(m.name, &m);
    }
}

FormBindings::BindResult FormBindings::Bind(TForm& form, const QString& name,
                                            QObject* control) const
{
    const auto assign = [&](const MemberBinding& m, std::size_t index) {
        return m.assign(form, index, control) ? BindResult::Bound : BindResult::WrongClass;
    };
    // An exact single name goes before an array element: a member Edit1 wins over element 1 of an
    // array Edit.
    if (const MemberBinding* single = singles_.value(name))
        return assign(*single, 0);
    for (const MemberBinding& m : members_) {
        if (!m.array || !name.startsWith(m.name))
            continue;
        const QStringView digits = QStringView(name).mid(m.name.size());
        bool ok = false;
        const std::size_t k = digits.toUInt(&ok);
        // RadioGroup1 gives k = 1 and element 0. RadioGroup0, RadioGroup01, RadioGroup+1 and a
        // bare RadioGroup are refused, and the loop goes on, since a longer array name may share
        // this prefix.
        if (ok && !digits.startsWith(u'0') && !digits.startsWith(u'+') && k >= 1 && k <= m.count)
            return assign(m, k - 1);
    }
    return BindResult::UnknownMember;
}

QStringList FormBindings::MemberNames() const
{
    QStringList names;
    for (const MemberBinding& m : members_) {
        if (!m.array) {
            names << m.name;
            continue;
        }
        for (std::size_t k = 1; k <= m.count; ++k)
            names << m.name + QString::number(k);
    }
    return names;
}

// The pointer leads into handlers_ and is good as long as this object lives; the first of equal
// names is found.
const HandlerBinding* FormBindings::FindHandler(const QString& name) const
{
    for (const HandlerBinding& h : handlers_) {
        if (h.name == name)
            return &h;
    }
    return nullptr;
}

} // namespace formlib
