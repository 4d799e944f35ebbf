// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/loading/specialproperty.h"

#include <QString>
#include <span>

class QMetaObject;
class QWidget;

namespace formlib {

struct DefinitionProperty;
class PropertyContext;
class TForm;

// What a control class holds in a definition.
enum class Holds { Nothing, Controls, Pages };

// Everything the loader knows of one control class: one row each, so that adding a class is
// its own file and a row here.
struct ControlClass {
    const char* name; // as definitions name it
    // A new control inside parent, or nullptr when parent cannot hold one.
    QWidget* (*create)(QWidget* parent);
    // Declares the class's stored properties as Q_PROPERTY (Q_ENUM for named values).
    const QMetaObject* meta;
    // The stored properties its meta-object cannot carry.
    std::span<const SpecialProperty> special;
    Holds holds = Holds::Nothing;
    // Goes only into a class that holds pages.
    bool page = false;
};

// The row of the class a definition names, or nullptr.
const ControlClass* FindControlClass(const QString& className);
// The first row that holds pages, and the row of the pages themselves, for messages.
const ControlClass* ControlClassHolding(Holds holds);
const ControlClass* PageClass();

// Sets one stored property on the form or on a control, checking the value's kind; an
// unknown property for that class is a load error.
void ApplyFormProperty(TForm* form, const DefinitionProperty& property, PropertyContext& context);
void ApplyControlProperty(const ControlClass& row, QWidget* control,
                          const DefinitionProperty& property, PropertyContext& context);

} // namespace formlib
