// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A form for the layer's tests: it takes every stored object as a member, found by name
// with Get<T>(), and the handlers a test registers before loading.
#include "formlib/definition/definitionobject.h"
#include "formlib/definition/definitionparser.h"
#include "formlib/form/formbindings.h"
#include "formlib/form/tform.h"
#include "formlib/loading/formbuilder.h"

#include <QHash>
#include <QPointer>
#include <QTest>
#include <memory>
#include <vector>

class TestForm : public formlib::TForm {
public:
    static constexpr const char* ClassName = "TTestForm";

    // A name the definition does not store (or a control of another class) fails the test
    // function that asks for it; the test then runs on against a stand-in instead of crashing.
    template <class T> T* Get(const QString& name) const
    {
        if (T* control = qobject_cast<T*>(controls_.value(name).data()))
            return control;
        const QString message =
            QString("the form has no %1 named %2").arg(T::staticMetaObject.className(), name);
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        auto standIn = std::make_unique<T>();
        T* const control = standIn.get();
        standIns_.push_back(std::move(standIn));
        return control;
    }
    void OnNotify(const QString& name, formlib::TNotifyEvent handler) { notify_[name] = handler; }
    void OnKey(const QString& name, formlib::TKeyEvent handler) { key_[name] = handler; }

    // Every object the text stores becomes a member, every registered handler a handler.
    void Load(const QString& text)
    {
        std::vector<formlib::MemberBinding> members;
        AddMembers(formlib::ParseDefinition(text, "TTESTFORM"), members);
        std::vector<formlib::HandlerBinding> handlers;
        for (auto it = notify_.cbegin(); it != notify_.cend(); ++it)
            handlers.push_back({it.key(), [h = it.value()](formlib::TForm&) { return h; }, {}});
        for (auto it = key_.cbegin(); it != key_.cend(); ++it)
            handlers.push_back({it.key(), {}, [h = it.value()](formlib::TForm&) { return h; }});
        bindings_ =
            std::make_unique<formlib::FormBindings>(std::move(members), std::move(handlers));
        formlib::LoadForm(*this, text, "TTESTFORM");
    }

    const formlib::FormBindings& Bindings() const override
    {
        static const formlib::FormBindings none{{}, {}};
        return bindings_ ? *bindings_ : none;
    }

private:
    void AddMembers(const formlib::DefinitionObject& object,
                    std::vector<formlib::MemberBinding>& members)
    {
        for (const formlib::DefinitionObject& child : object.children) {
            members.push_back({child.name, 1, false,
                               [this, name = child.name](formlib::TForm&, std::size_t, QObject* c) {
                                   controls_[name] = c;
                                   return true;
                               }});
            AddMembers(child, members);
        }
    }

    std::unique_ptr<formlib::FormBindings> bindings_;
    QHash<QString, QPointer<QObject>> controls_;
    QHash<QString, formlib::TNotifyEvent> notify_;
    QHash<QString, formlib::TKeyEvent> key_;
    mutable std::vector<std::unique_ptr<QObject>> standIns_;
};
