// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>

class QWidget;

namespace formlib {

struct DefinitionValue;
class PropertyContext;
class TControl;

// A stored property that the meta-object cannot carry: a dotted name, an event name, a value
// that waits until every object exists, or one that is checked and otherwise ignored.
struct SpecialProperty {
    const char* name;
    void (*set)(QWidget* target, const DefinitionValue& v, PropertyContext& context);
};

// Font.*, Color and their Parent* switches, shared by the form and every control; gathered
// while an object is read and applied by ApplyAppearance at its end, a control's colour as the
// control puts it (a form's is its background).
std::span<const SpecialProperty> AppearanceProperties();
void ApplyAppearance(QWidget* target, TControl* control, PropertyContext& context);

} // namespace formlib
