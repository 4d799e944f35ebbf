// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/loading/propertycontext.h"
#include "formlib/loading/specialproperty.h"

#include <QHash>
#include <QMetaProperty>
#include <QString>
#include <span>

namespace formlib {

// Where one stored property of a class goes.
struct PropertyTarget {
    const SpecialProperty* special = nullptr; // else a meta-object's property
    QMetaProperty meta;
    const IntegerRange* range = nullptr;
    bool common = false; // one of ControlProperties'
};

// A class's stored properties by name, gathered once per class, so that each stored property
// is one hash look-up rather than a walk through rows and meta-objects.
class PropertyTable {
public:
    // The first one added under a name takes precedence.
    void AddSpecial(std::span<const SpecialProperty> rows);
    // Only the properties meta declares itself: a definition reaches none of its Qt bases'.
    void AddDeclared(const QMetaObject& meta, std::span<const StoredRange> ranges, bool common);
    // The properties of other that this table has no entry for: what many classes share is
    // gathered once and copied rather than made again for each class.
    void AddMissing(const PropertyTable& other);
    // The target of name in any case, or nullptr.
    const PropertyTarget* Find(const QString& name) const;

private:
    void Add(const QString& name, const PropertyTarget& target);

    QHash<QString, PropertyTarget> targets_;
};

} // namespace formlib
