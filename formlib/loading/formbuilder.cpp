// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/loading/formbuilder.h"

#include "formlib/controls/tcontrol.h"
#include "formlib/definition/definitionobject.h"
#include "formlib/definition/definitionparser.h"
#include "formlib/definition/edefinitionerror.h"
#include "formlib/form/formbindings.h"
#include "formlib/form/tform.h"
#include "formlib/loading/controlregistry.h"
#include "formlib/loading/propertycontext.h"
#include "formlib/loading/specialproperty.h"

#include <QSet>

namespace formlib {

namespace {

// Collects the names of everything below object, at any depth. The object's own name is left out,
// so the form's name never counts as a stored member.
void AddStoredNames(const DefinitionObject& object, QSet<QString>& names)
{
    for (const DefinitionObject& child : object.children) {
        names.insert(child.name);
        AddStoredNames(child, names);
    }
}

} // namespace

FormBuilder::FormBuilder(TForm& form, QString definitionName)
    : form_(form), definition_(std::move(definitionName))
{
}

void FormBuilder::Fail(int line, const QString& reason) const
{
    throw EDefinitionError(definition_, line, QString(), reason);
}

// Works in a fixed order: the form's own properties and appearance, the tree of controls, the
// deferred steps, the check for members left without an object, then Loaded. A failure throws out
// of the middle and leaves what was built so far in place.
void FormBuilder::Build(const DefinitionObject& root)
{
    const FormBindings& bindings = form_.Bindings();
    PropertyContext context(form_, bindings, definition_);
    boundCount_ = 0;
    // Read from the form, so its object name must be set before Build is called.
    formName_ = CaseFoldedName(form_.objectName());
    context.BeginObject();
    for (const DefinitionProperty& property : root.properties)
        ApplyFormProperty(&form_, property, context);
    // Comes before the children are built, since each control compares its stored font and text
    // colour with what it inherits.
    ApplyAppearance(&form_, nullptr, context);
    form_.ArrangeClient();
    BuildChildren(root, form_.Client(), false, context);
    // Steps that look up another control by name can run only now, when every control has been
    // added to context.
    context.RunDeferred();
    // Each stored object has bound a member of its own, so only a short count can leave one
    // without an object; the names are compared then.
    if (boundCount_ < bindings.MemberCount()) {
        QSet<QString> stored;
        AddStoredNames(root, stored);
        for (const QString& name : bindings.MemberNames()) {
            if (!stored.contains(name))
                Fail(root.line,
                     QStringLiteral("member \"%1\" has no object in the definition").arg(name));
        }
    }
    form_.Loaded();
}

// A null container means that object can hold nothing. That is an error only once there is a child
// to place, so a childless object passes.
void FormBuilder::BuildChildren(const DefinitionObject& object, QWidget* container, bool holdsPages,
                                PropertyContext& context)
{
    for (const DefinitionObject& child : object.children) {
        if (!container)
            Fail(child.line, QStringLiteral("a %1 cannot hold controls").arg(object.className));
        BuildChild(child, container, holdsPages, context);
    }
}

void FormBuilder::BuildChild(const DefinitionObject& child, QWidget* parent, bool holdsPages,
                             PropertyContext& context)
{
    const ControlClass* row = FindControlClass(child.className);
    // An unknown class has no row and so counts as no page: among pages it fails here, while
    // elsewhere false equals false and the check for a missing row further down reports it.
    if (holdsPages != (row && row->page))
        Fail(child.line, holdsPages ? QStringLiteral("a %1 holds only %2 pages")
                                          .arg(PageHolderClass()->Name(), PageClass()->Name())
                                    : QStringLiteral("a %1 belongs on a %2")
                                          .arg(child.className, PageHolderClass()->Name()));
    // Names are told apart in any case, and checked through a hash: a form may hold thousands.
    const QString folded = CaseFoldedName(child.name);
    // The form's own name is taken too. After "Button1", a stored "BUTTON1" folds to the same
    // "button1" and fails.
    if (folded == formName_ || context.HasControl(folded))
        Fail(child.line, QStringLiteral("duplicate name \"%1\"").arg(child.name));
    if (!row)
        Fail(child.line, QStringLiteral("unknown class \"%1\"").arg(child.className));
    QWidget* widget = row->create(parent);
    widget->setObjectName(child.name);
    context.AddControl(folded, widget);
    switch (form_.Bindings().Bind(form_, child.name, widget)) {
    case FormBindings::BindResult::Bound:
        break;
    case FormBindings::BindResult::UnknownMember:
        // Fail never returns, so neither failing case runs on into the next.
        Fail(child.line, QStringLiteral("unknown member \"%1\"").arg(child.name));
    case FormBindings::BindResult::WrongClass:
        Fail(child.line,
             QStringLiteral("member \"%1\" is not of class %2").arg(child.name, child.className));
    }
    ++boundCount_;

    // One context serves the whole tree, so the font and colours of the object before must be
    // cleared here, and this control's applied before its children clear them again.
    context.BeginObject();
    TControl& control = *ControlOf(widget);
    control.SetLoading(true);
    for (const DefinitionProperty& property : child.properties)
        ApplyControlProperty(*row, widget, control, property, context);
    ApplyAppearance(widget, &control, context);
    control.SetLoading(false);
    BuildChildren(child, row->holds == Holds::Nothing ? nullptr : widget,
                  row->holds == Holds::Pages, context);
}

void LoadForm(TForm& form, const QString& text, const QString& definitionName)
{
    QString source = text;
    // A leading byte order mark is dropped so that the parser does not see it.
    if (source.startsWith(QChar(0xFEFF)))
        source.remove(0, 1);
    // Parsing comes first, so text that does not parse throws before the form is touched.
    const DefinitionObject root = ParseDefinition(source, definitionName);
    form.setObjectName(root.name);
    FormBuilder(form, definitionName).Build(root);
}

} // namespace formlib
