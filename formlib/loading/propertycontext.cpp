// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/loading/propertycontext.h"

#include "formlib/controls/graphics.h"
#include "formlib/definition/definitionvalue.h"
#include "formlib/definition/edefinitionerror.h"
#include "formlib/form/formbindings.h"
#include "formlib/form/tform.h"

namespace formlib {

// Plain ASCII is folded in one pass, "Button1" to "button1". The first character from 0x80 up
// drops the partial result and hands the whole name to Qt. Both ways give the same result for
// ASCII, so keys made by either can be compared.
QString CaseFoldedName(const QString& name)
{
    // Qt's full folding looks up every character's case in its tables, some ten times slower.
    QString folded(name.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return name.toCaseFolded();
        *out++ = u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
    }
    // The buffer started uninitialized, but the loop wrote one unit for each character, so nothing
    // in it is left unset here. An empty name gives an empty string.
    return folded;
}

PropertyContext::PropertyContext(TForm& form, const FormBindings& bindings, QString definitionName)
    : form_(form), bindings_(bindings), definition_(std::move(definitionName))
{
}

// Must be called before a property's value is read, because Fail and Defer take whatever line and
// property were set last.
void PropertyContext::SetLocation(int line, const QString& property)
{
    line_ = line;
    property_ = property;
}

// Never returns, and the readers below rely on that: what follows a failed check may assume the
// check held.
void PropertyContext::Fail(const QString& reason) const
{
    throw EDefinitionError(definition_, line_, property_, reason);
}

int PropertyContext::Integer(const DefinitionValue& v, IntegerRange range) const
{
    if (v.kind != DefinitionValue::Kind::Integer)
        Fail(QStringLiteral("expected an integer"));
    // The bounds are compared before the value is narrowed, so the cast below cannot change it.
    // With a range of 0 to 8192, 8192 passes and 8193 fails.
    if (v.integer < range.min || v.integer > range.max)
        Fail(QStringLiteral("integer out of range (%1 to %2)").arg(range.min).arg(range.max));
    return int(v.integer);
}

bool PropertyContext::Boolean(const DefinitionValue& v) const
{
    // The two words are stored as identifiers, so a quoted 'True' is a string and fails, as does
    // any other identifier.
    if (v.kind == DefinitionValue::Kind::Identifier) {
        if (v.text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (v.text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    Fail(QStringLiteral("expected True or False"));
}

QString PropertyContext::String(const DefinitionValue& v) const
{
    if (v.kind != DefinitionValue::Kind::String)
        Fail(QStringLiteral("expected a string"));
    return v.text;
}

QString PropertyContext::Identifier(const DefinitionValue& v) const
{
    if (v.kind != DefinitionValue::Kind::Identifier)
        Fail(QStringLiteral("expected an identifier"));
    return v.text;
}

QStringList PropertyContext::Strings(const DefinitionValue& v) const
{
    if (v.kind != DefinitionValue::Kind::StringList)
        Fail(QStringLiteral("expected a list of strings"));
    return v.items;
}

QByteArray PropertyContext::Binary(const DefinitionValue& v) const
{
    if (v.kind != DefinitionValue::Kind::Binary)
        Fail(QStringLiteral("expected binary data"));
    return v.data;
}

QColor PropertyContext::Color(const DefinitionValue& v) const
{
    // A colour comes either as a number of at most 24 bits or as a name that NamedColor knows.
    if (v.kind == DefinitionValue::Kind::Integer) {
        if (v.integer < 0 || v.integer > 0xFFFFFF)
            Fail(QStringLiteral("colour out of range"));
        return ColorFromInteger(v.integer);
    }
    if (v.kind != DefinitionValue::Kind::Identifier)
        Fail(QStringLiteral("expected a colour"));
    const std::optional<QColor> named = NamedColor(v.text);
    if (!named)
        Fail(QStringLiteral("unknown colour \"%1\"").arg(v.text));
    return *named;
}

namespace {

// The value of the key that reads name in any case, if there is one.
std::optional<int> KeyValue(const QMetaEnum& names, const QString& name)
{
    for (int i = 0; i < names.keyCount(); ++i) {
        const char* key = names.key(i);
        // Comparing lengths first passes over most keys without a case-insensitive comparison.
        if (qsizetype(qstrlen(key)) == name.size() &&
            name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return names.value(i);
    }
    return std::nullopt;
}

} // namespace

int PropertyContext::EnumValue(const DefinitionValue& v, const QMetaEnum& names) const
{
    const QString name = Identifier(v);
    const std::optional<int> value = KeyValue(names, name);
    if (!value)
        Fail(QStringLiteral("unknown value \"%1\"").arg(name));
    return *value;
}

int PropertyContext::FlagsValue(const DefinitionValue& v, const QMetaEnum& names) const
{
    if (v.kind != DefinitionValue::Kind::Set)
        Fail(QStringLiteral("expected a set"));
    // An empty set gives 0, and a name given twice changes nothing, since values are joined with
    // OR: 1 and 4 give 5.
    int flags = 0;
    for (const QString& item : v.items) {
        const std::optional<int> value = KeyValue(names, item);
        if (!value)
            Fail(QStringLiteral("unknown set element \"%1\"").arg(item));
        flags |= *value;
    }
    return flags;
}

const HandlerBinding& PropertyContext::FindHandler(const DefinitionValue& v, bool key) const
{
    const QString name = Identifier(v);
    const HandlerBinding* found = bindings_.FindHandler(name);
    if (!found)
        Fail(QStringLiteral("unknown handler \"%1\"").arg(name));
    // A binding can exist and still lack the function asked for. Checking here lets NotifyHandler
    // and KeyHandler call theirs without a test of their own.
    if (!(key ? bool(found->key) : bool(found->notify)))
        Fail(QStringLiteral("handler \"%1\" is of the wrong kind").arg(name));
    return *found;
}

TNotifyEvent PropertyContext::NotifyHandler(const DefinitionValue& v) const
{
    return FindHandler(v, false).notify(form_);
}

TKeyEvent PropertyContext::KeyHandler(const DefinitionValue& v) const
{
    return FindHandler(v, true).key(form_);
}

// The name must already have gone through CaseFoldedName, since Control folds the name it looks
// up. A second control under the same name would replace the first, so ask HasControl beforehand.
void PropertyContext::AddControl(const QString& caseFoldedName, QWidget* control)
{
    controls_.insert(caseFoldedName, control);
}

QWidget* PropertyContext::Control(const QString& name) const
{
    // A missing name gives a null pointer from the hash, which leads to the failure below.
    if (QWidget* control = controls_.value(CaseFoldedName(name)))
        return control;
    Fail(QStringLiteral("no control \"%1\" in this form").arg(name));
}

void PropertyContext::Defer(std::function<void()> step)
{
    // The current location is copied with the step, as later properties will have moved it on by
    // the time the step runs.
    deferred_.push_back({line_, property_, std::move(step)});
}

void PropertyContext::RunDeferred()
{
    // Steps run in the order they were deferred. A step must not call Defer itself, because
    // growing the vector would invalidate this loop. If a step throws, the rest do not run.
    for (const Deferred& d : deferred_) {
        SetLocation(d.line, d.property);
        d.step();
    }
    deferred_.clear();
}

} // namespace formlib
