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

void PropertyTable::AddMissing(const PropertyTable& other)
{
    for (auto it = other.targets_.cbegin(); it != other.targets_.cend(); ++it)
        Add(it.key(), it.value());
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
    // One look-up: an entry made here is empty until a target fills it, and the first stays.
    PropertyTarget& entry = targets_[name];
    if (!entry.special && !entry.meta.isValid())
        entry = target;
}

} // namespace formlib
