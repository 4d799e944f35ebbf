// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/events.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QMetaEnum>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace formlib {

struct DefinitionValue;
class FormBindings;
struct HandlerBinding;
class TForm;

// The values a stored integer may take, both ends included.
struct IntegerRange {
    int min;
    int max;
};

// The range of one integer property a class declares, by its name.
struct StoredRange {
    const char* property;
    IntegerRange range;
};

// Window coordinates are 16-bit on X11, as they were in the classic system; within this bound a
// position plus a size, or a size less a border, stays far from overflowing Qt's int geometry.
inline constexpr int MaxCoordinate = 32767;
inline constexpr IntegerRange PositionRange{-MaxCoordinate, MaxCoordinate};
// Larger than any screen shows: a window of 8192 x 8192 already takes 256 MiB to draw.
inline constexpr int MaxSize = 8192;
inline constexpr IntegerRange SizeRange{0, MaxSize};

// name.toCaseFolded(), as names are told apart without case; quicker for the plain ASCII names
// definitions give, which fold to lower case.
QString CaseFoldedName(const QString& name);

// The loader's state while it reads one definition: where it is (for messages), typed
// reading of values, the font and colours gathered for the current object, and the
// steps that must wait until every object exists.
class PropertyContext {
public:
    PropertyContext(TForm& form, const FormBindings& bindings, QString definitionName);

    void SetLocation(int line, const QString& property);
    [[noreturn]] void Fail(const QString& reason) const;

    // Every integer a definition gives is checked against the range its use allows.
    int Integer(const DefinitionValue& v, IntegerRange range) const;
    bool Boolean(const DefinitionValue& v) const;
    QString String(const DefinitionValue& v) const;
    QString Identifier(const DefinitionValue& v) const;
    QStringList Strings(const DefinitionValue& v) const;
    QByteArray Binary(const DefinitionValue& v) const;
    QColor Color(const DefinitionValue& v) const;
    // The value of a Q_ENUM's name, and the values of a Q_FLAG's names joined (any case).
    int EnumValue(const DefinitionValue& v, const QMetaEnum& names) const;
    int FlagsValue(const DefinitionValue& v, const QMetaEnum& names) const;
    TNotifyEvent NotifyHandler(const DefinitionValue& v) const;
    TKeyEvent KeyHandler(const DefinitionValue& v) const;
    // The form's stored controls by name, compared without case: one is added as it is made,
    // and looked up once every object exists.
    bool HasControl(const QString& caseFoldedName) const
    {
        return controls_.contains(caseFoldedName);
    }
    void AddControl(const QString& caseFoldedName, QWidget* control);
    QWidget* Control(const QString& name) const;

    // Font and colour properties of the current object, applied when its properties end.
    struct Appearance {
        QFont font; // only the attributes given are set, so the rest comes from the parent
        bool fontGiven = false;
        bool parentFont = false;
        std::optional<QColor> fontColor;
        std::optional<QColor> color;
        bool parentColor = false;
    };
    Appearance& Current() { return appearance_; }
    void BeginObject() { appearance_ = Appearance(); }

    // Runs after the whole tree is built, with this line and property in its messages.
    void Defer(std::function<void()> step);
    void RunDeferred();

private:
    const HandlerBinding& FindHandler(const DefinitionValue& v, bool key) const;

    struct Deferred {
        int line;
        QString property;
        std::function<void()> step;
    };

    TForm& form_;
    const FormBindings& bindings_;
    QString definition_;
    int line_ = 0;
    QString property_;
    Appearance appearance_;
    std::vector<Deferred> deferred_;
    QHash<QString, QWidget*> controls_;
};

} // namespace formlib
