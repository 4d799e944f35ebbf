// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/loading/metaproperty.h"

#include "formlib/controls/modalresult.h"
#include "formlib/loading/propertycontext.h"

#include <QHash>
#include <QWidget>
#include <vector>

namespace formlib {

namespace {

struct StoredIntegerRange {
    const char* property;
    IntegerRange range;
};

// The values each integer property that a class declares may take from a definition.
constexpr StoredIntegerRange storedRanges[] = {
    {"Left", PositionRange},
    {"Top", PositionRange},
    {"Width", SizeRange},
    {"Height", SizeRange},
    {"ClientWidth", SizeRange},
    {"ClientHeight", SizeRange},
    {"BorderWidth", SizeRange},
    // Far more controls than any window holds.
    {"TabOrder", {0, MaxCoordinate}},
    // The classic results are a dozen small numbers; a byte's worth leaves room for more.
    {"ModalResult", {mrNone, 255}},
};

const IntegerRange* StoredRange(const QMetaProperty& property)
{
    for (const StoredIntegerRange& row : storedRanges) {
        if (qstrcmp(row.property, property.name()) == 0)
            return &row.range;
    }
    return nullptr;
}

// The names a class declares itself, gathered once per class: every stored property of every
// control is looked up here, and making a QMetaProperty for each candidate costs more than the
// comparison.
const std::vector<QLatin1String>& OwnPropertyNames(const QMetaObject& meta)
{
    static QHash<const QMetaObject*, std::vector<QLatin1String>> classes;
    auto it = classes.find(&meta);
    if (it == classes.end()) {
        std::vector<QLatin1String> names;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            names.emplace_back(meta.property(i).name());
        it = classes.insert(&meta, std::move(names));
    }
    return *it;
}

} // namespace

std::optional<QMetaProperty> DeclaredProperty(const QMetaObject& meta, const QString& name)
{
    const std::vector<QLatin1String>& names = OwnPropertyNames(meta);
    for (size_t i = 0; i < names.size(); ++i) {
        if (name.compare(names[i], Qt::CaseInsensitive) == 0)
            return meta.property(meta.propertyOffset() + int(i));
    }
    return std::nullopt;
}

QVariant StoredValue(const QMetaProperty& property, const DefinitionValue& v,
                     PropertyContext& context)
{
    if (property.isFlagType())
        return context.FlagsValue(v, property.enumerator());
    if (property.isEnumType())
        return context.EnumValue(v, property.enumerator());
    const int type = property.metaType().id();
    if (type == QMetaType::Int || type == QMetaType::UInt) {
        const IntegerRange* range = StoredRange(property);
        if (!range)
            context.Fail(QStringLiteral("no stored range for this integer"));
        const int value = context.Integer(v, *range);
        return type == QMetaType::Int ? QVariant(value) : QVariant(uint(value));
    }
    switch (type) {
    case QMetaType::Bool:
        return context.Boolean(v);
    case QMetaType::QString:
        return context.String(v);
    case QMetaType::QStringList:
        return context.Strings(v);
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

void WriteStoredValue(const QMetaProperty& property, QObject* target, const DefinitionValue& v,
                      PropertyContext& context)
{
    if (property.metaType() != QMetaType::fromType<QWidget*>()) {
        Write(property, target, StoredValue(property, v, context), context);
        return;
    }
    const QString name = context.Identifier(v);
    context.Defer([property, target, name, &context] {
        Write(property, target, QVariant::fromValue(context.Control(name)), context);
    });
}

} // namespace formlib
