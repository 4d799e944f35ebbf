// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/loading/propertycontext.h"
#include "formlib/loading/specialproperty.h"

#include <QString>
#include <QStringList>
#include <span>
#include <type_traits>

class QMetaObject;
class QWidget;

namespace formlib {

struct DefinitionProperty;
class TControl;
class TForm;

// What a control class holds in a definition.
enum class Holds { Nothing, Controls, Pages };

// What a class's row adds to what the class itself says.
struct ControlTraits {
    // The stored properties its meta-object cannot carry.
    std::span<const SpecialProperty> special = {};
    // The values each integer property it declares may take.
    std::span<const StoredRange> ranges = {};
    Holds holds = Holds::Nothing;
    // Goes only into a class that holds pages.
    bool page = false;
    // A new control inside parent, which holds what this class goes into; by default a new
    // control of the class with parent as its parent.
    QWidget* (*create)(QWidget* parent) = nullptr;
};

// A class's name as definitions and resources name it: its meta-object's, namespaces dropped.
const char* StoredClassName(const QMetaObject& meta);

// Everything the loader knows of one control class: one row each, made by ControlRow from the
// class itself, so that adding a class is its own file and a row. A class's stored properties
// are its own Q_PROPERTYs (Q_ENUM and Q_FLAG for named values), then those every control has
// (ControlProperties).
class ControlClass : public ControlTraits {
public:
    ControlClass(const QMetaObject& meta, const ControlTraits& traits);
    const QMetaObject& Meta() const { return *meta_; }
    const char* Name() const { return name_; }

private:
    const QMetaObject* meta_;
    const char* name_;
};

template <class W> QWidget* CreateControl(QWidget* parent)
{
    return new W(parent);
}

// The row of control class W.
template <class W> ControlClass ControlRow(ControlTraits traits = {})
{
    // Without Q_OBJECT, W's meta-object and name would be its Qt base's.
    static_assert(std::is_same_v<decltype(&W::metaObject), const QMetaObject* (W::*)() const>,
                  "a control class needs Q_OBJECT to have a row");
    if (!traits.create)
        traits.create = CreateControl<W>;
    return ControlClass(W::staticMetaObject, traits);
}

// Makes a class the layer does not have known to the loader, for every form loaded after. A
// name that a class has already, or a row that does not fit its class (an integer property
// without a range, a range for no integer property), throws std::invalid_argument naming both
// classes or the property.
void AddControlClass(const ControlClass& row);

// What does not fit in the rows registered so far, the layer's and those added, and in the
// form's and every control's own properties: one line each.
QStringList RegistryFaults();

// The row of the class a definition names, or nullptr.
const ControlClass* FindControlClass(const QString& className);
// The row of the class that holds pages, and of the pages themselves, for messages.
const ControlClass* PageHolderClass();
const ControlClass* PageClass();

// Sets one stored property on the form or on a control, checking the value's kind; an
// unknown property for that class is a load error.
void ApplyFormProperty(TForm* form, const DefinitionProperty& property, PropertyContext& context);
void ApplyControlProperty(const ControlClass& row, QWidget* widget, TControl& control,
                          const DefinitionProperty& property, PropertyContext& context);

} // namespace formlib
