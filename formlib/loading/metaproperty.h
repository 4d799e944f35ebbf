// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaProperty>
#include <QVariant>

namespace formlib {

struct DefinitionValue;
struct IntegerRange;
class PropertyContext;

// The stored value read as the property's type wants it: an integer within range (a property
// of type int needs one), a boolean, a string, an enumeration name or a set of flag names.
QVariant StoredValue(const QMetaProperty& property, const IntegerRange* range,
                     const DefinitionValue& v, PropertyContext& context);

// Sets a property the target's class declares to its stored value. A property of type QWidget*
// takes the name of a control of the same form, looked up once every object exists, since that
// control may be stored further down.
void WriteStoredValue(const QMetaProperty& property, const IntegerRange* range, QObject* target,
                      const DefinitionValue& v, PropertyContext& context);

} // namespace formlib
