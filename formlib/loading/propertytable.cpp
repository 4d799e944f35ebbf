// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/loading/propertytable.h"

namespace formlib {

void PropertyTable::AddSpecial(std::span<const SpecialProperty> rows)
{
    for (const SpecialProperty& row : rows)
        Add(QString::fromLatin1(row.name), PropertyTarget{&row, {}, nullptr, false});
}

void PropertyTable::AddDeclared(const QMetaObject& meta, std::span<const StoredRange> ranges,
                                bool common)
{
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const IntegerRange* range = nullptr;
        for (const StoredRange& r : ranges) {
            if (qstrcmp(r.property, property.name()) == 0)
                range = &r.range;
        }
        Add(QString::fromLatin1(property.name()), PropertyTarget{nullptr, property, range, common});
    }
}

const PropertyTarget* PropertyTable::Find(const QString& name) const
{
    // Names are written as declared; any other case is the rare way round.
    if (const auto it = targets_.constFind(name); it != targets_.cend())
        return &*it;
    for (auto it = targets_.cbegin(); it != targets_.cend(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return &*it;
    }
    return nullptr;
}

void PropertyTable::Add(const QString& name, const PropertyTarget& target)
{
    if (!targets_.contains(name))
        targets_.insert(name, target);
}

} // namespace formlib
