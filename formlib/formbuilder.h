#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace formlib {

struct DefinitionObject;
class PropertyContext;
class TForm;

// Builds a form from its parsed definition, in the manner of QUiLoader: a factory from
// class name to control, the stored properties, then members and handlers bound by name.
class FormBuilder {
public:
    FormBuilder(TForm& form, QString definitionName);
    virtual ~FormBuilder() = default;

    void Build(const DefinitionObject& root);

protected:
    // A new control of the class inside parent, or nullptr for an unknown class.
    virtual QWidget* CreateControl(const QString& className, QWidget* parent);

private:
    void BuildObject(const DefinitionObject& object, QWidget* widget, PropertyContext& context);
    void BuildChild(const DefinitionObject& child, QWidget* parent, PropertyContext& context);
    [[noreturn]] void Fail(int line, const QString& reason) const;

    TForm& form_;
    QString definition_;
    QStringList boundNames_;
};

// Loads definition text into form; throws EDefinitionError naming definitionName.
void LoadForm(TForm& form, const QString& text, const QString& definitionName);

} // namespace formlib
