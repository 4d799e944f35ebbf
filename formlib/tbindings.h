#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

class QObject;

namespace formlib {

class TForm;

using TNotifyEvent = std::function<void()>;
using TKeyEvent = std::function<void(int& key, Qt::KeyboardModifiers shift)>;

// What the loader asks of a window class: its members and handlers by stored name.
// TFormBindings<Form> is the one implementation; forms return it from Bindings().
class TBindings {
public:
    enum class BindResult { Bound, UnknownMember, WrongClass };

    struct FoundHandler {
        bool found = false;
        TNotifyEvent notify; // set for void() handlers
        TKeyEvent key;       // set for void(int&, Qt::KeyboardModifiers) handlers
    };

    virtual ~TBindings() = default;

    virtual BindResult Bind(TForm& form, const QString& name, QObject* control) const = 0;
    // Every stored name the members expect (RadioGroup1 ... RadioGroupN for an array).
    virtual QStringList MemberNames() const = 0;
    virtual FoundHandler Find(TForm& form, const QString& name) const = 0;
};

} // namespace formlib
