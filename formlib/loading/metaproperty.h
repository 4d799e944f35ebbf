#pragma once

#include <QMetaProperty>
#include <QString>
#include <QVariant>
#include <optional>

namespace formlib {

struct DefinitionValue;
class PropertyContext;

// The property of that name (in any case) that meta declares itself, not one of its Qt
// bases: a definition reaches only the stored properties the layer's classes declare.
std::optional<QMetaProperty> DeclaredProperty(const QMetaObject& meta, const QString& name);

// The stored value read as the property's type wants it: an integer, a boolean, a string, a
// string list, an enumeration name or a set of flag names.
QVariant StoredValue(const QMetaProperty& property, const DefinitionValue& v,
                     PropertyContext& context);

} // namespace formlib
