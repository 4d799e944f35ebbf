#pragma once

class QWidget;

namespace formlib {

struct DefinitionProperty;
class PropertyContext;

// Sets one stored property on a form or control, checking the value's kind; an unknown
// property for that class is a load error.
void ApplyProperty(QWidget* target, const DefinitionProperty& property, PropertyContext& context);

// Applies the font and colours gathered for the object just read.
void ApplyAppearance(QWidget* target, PropertyContext& context);

} // namespace formlib
