// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>

class QWidget;

namespace formlib {

class ControlClass;
struct DefinitionObject;
class PropertyContext;
class TForm;

// Builds a form from its parsed definition, in the manner of Qt's run-time form loader: the
// registry's row for each stored class creates the control and reads its stored properties,
// then members and handlers are bound by name.
class FormBuilder {
public:
    FormBuilder(TForm& form, QString definitionName);

    void Build(const DefinitionObject& root);

private:
    void BuildChildren(const DefinitionObject& object, QWidget* container, bool holdsPages,
                       PropertyContext& context);
    void BuildChild(const DefinitionObject& child, QWidget* parent, bool holdsPages,
                    PropertyContext& context);
    [[noreturn]] void Fail(int line, const QString& reason) const;

    TForm& form_;
    QString definition_;
    QString formName_; // case-folded
    // The stored objects bound to a member so far, each to a member of its own.
    std::size_t boundCount_ = 0;
};

// Loads definition text into form; throws EDefinitionError naming definitionName.
void LoadForm(TForm& form, const QString& text, const QString& definitionName);

} // namespace formlib
