// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/loading/metaproperty.h"

#include "formlib/loading/propertycontext.h"

#include <QWidget>

namespace formlib {

QVariant StoredValue(const QMetaProperty& property, const IntegerRange* range,
                     const DefinitionValue& v, PropertyContext& context)
{
    // Qt reports a flag type as an enumeration type too, so flags are tested first. In the other
    // order a set would be read as a single name and rejected.
    if (property.isFlagType())
        return context.FlagsValue(v, property.enumerator());
    if (property.isEnumType())
        return context.EnumValue(v, property.enumerator());
    switch (property.metaType().id()) {
    case QMetaType::Int:
        // Fail throws, so the dereference below is reached only with a range.
        if (!range)
            context.Fail(QStringLiteral("no stored range for this integer in its class's row"));
        return context.Integer(v, *range);
    case QMetaType::Bool:
        return context.Boolean(v);
    case QMetaType::QString:
        return context.String(v);
    default:
        context.Fail(QStringLiteral("no stored form for a %1").arg(property.typeName()));
    }
}

namespace {

void Write(const QMetaProperty& property, QObject* target, const QVariant& value,
           const PropertyContext& context)
{
    if (!property.write(target, value))
        context.Fail(QStringLiteral("the value does not take"));
}

} // namespace

void WriteStoredValue(const QMetaProperty& property, const IntegerRange* range, QObject* target,
                      const DefinitionValue& v, PropertyContext& context)
{
    // Only the exact type QWidget* waits; a pointer to a derived widget class goes on to
    // StoredValue, which has no case for it and fails.
    if (property.metaType() != QMetaType::fromType<QWidget*>()) {
        Write(property, target, StoredValue(property, range, v, context), context);
        return;
    }
    const QString name = context.Identifier(v);
    // The identifier is checked now and looked up later. The step holds the context by reference
    // and the target as a bare pointer, so both must still exist when RunDeferred runs.
    context.Defer([property, target, name, &context] {
        Write(property, target, QVariant::fromValue(context.Control(name)), context);
    });
}

} // namespace formlib
