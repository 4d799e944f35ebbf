#pragma once

// A form for the layer's tests: it takes every stored object as a member, found by name
// with Get<T>(), and the handlers a test registers before loading.
#include "formlib/formbuilder.h"
#include "formlib/tbindings.h"
#include "formlib/tform.h"

#include <QHash>
#include <QPointer>

class TestForm : public formlib::TForm {
public:
    static constexpr const char* ClassName = "TTestForm";

    template <class T> T* Get(const QString& name) const
    {
        T* control = qobject_cast<T*>(controls_.value(name).data());
        Q_ASSERT_X(control, "TestForm::Get", qPrintable(name));
        return control;
    }
    void OnNotify(const QString& name, formlib::TNotifyEvent handler) { notify_[name] = handler; }
    void OnKey(const QString& name, formlib::TKeyEvent handler) { key_[name] = handler; }
    void Load(const QString& text) { formlib::LoadForm(*this, text, "TTESTFORM"); }

private:
    class OpenBindings : public formlib::TBindings {
    public:
        BindResult Bind(formlib::TForm& form, const QString& name, QObject* control) const override
        {
            static_cast<TestForm&>(form).controls_[name] = control;
            return BindResult::Bound;
        }
        QStringList MemberNames() const override { return {}; }
        FoundHandler Find(formlib::TForm& form, const QString& name) const override
        {
            const TestForm& f = static_cast<TestForm&>(form);
            FoundHandler found;
            found.notify = f.notify_.value(name);
            found.key = f.key_.value(name);
            found.found = found.notify || found.key;
            return found;
        }
    };

    const formlib::TBindings& Bindings() const override { return bindings_; }

    OpenBindings bindings_;
    QHash<QString, QPointer<QObject>> controls_;
    QHash<QString, formlib::TNotifyEvent> notify_;
    QHash<QString, formlib::TKeyEvent> key_;
};
