// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/loading/propertycontext.h"
#include "formlib/loading/specialproperty.h"

#include <QString>
#include <span>

class QMetaObject;
class QWidget;

namespace formlib {

struct DefinitionProperty;
class TControl;
class TForm;

// What a control class holds in a definition.
enum class Holds { Nothing, Controls, Pages };

// Everything the loader knows of one control class: one row each, so that adding a class is
// its own file and a row. A class's stored properties are its own Q_PROPERTYs (Q_ENUM and
// Q_FLAG for named values), then those every control has (ControlProperties).
struct ControlClass {
    const char* name; // as definitions name it
    // A new control inside parent, which holds what this class goes into.
    QWidget* (*create)(QWidget* parent);
    const QMetaObject* meta;
    // The stored properties its meta-object cannot carry.
    std::span<const SpecialProperty> special = {};
    // The values each integer property it declares may take.
    std::span<const StoredRange> ranges = {};
    Holds holds = Holds::Nothing;
    // Goes only into a class that holds pages.
    bool page = false;
};

template <class W> QWidget* CreateControl(QWidget* parent)
{
    return new W(parent);
}

// Makes a class the layer does not have known to the loader, for every form loaded after;
// a class of the same name stays as it was.
void AddControlClass(const ControlClass& row);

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
