// SPDX-License-Identifier: GPL-3.0-or-later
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

// Sets a property the target's class declares to its stored value. A property of type QWidget*
// takes the name of a control of the same form, looked up once every object exists, since that
// control may be stored further down.
void WriteStoredValue(const QMetaProperty& property, QObject* target, const DefinitionValue& v,
                      PropertyContext& context);

} // namespace formlib
