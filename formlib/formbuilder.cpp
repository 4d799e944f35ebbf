/*
 * Turns definition text into live controls on a form. LoadForm parses the text and hands the root
 * object to a FormBuilder, which walks the tree depth first: an object gets its stored properties
 * and appearance, then its children are created, bound to the form's members and built the same
 * way. Work that must wait for later objects is queued in the PropertyContext and run once the
 * tree is complete. Problems found here are thrown as EDefinitionError through Fail, so the form's
 * Loaded is called only when nothing was thrown.
 */
#include "formlib/formbuilder.h"

#include "formlib/definitionobject.h"
#include "formlib/definitionparser.h"
#include "formlib/edefinitionerror.h"
#include "formlib/propertycontext.h"
#include "formlib/propertytable.h"
#include "formlib/tbutton.h"
#include "formlib/tform.h"
#include "formlib/timage.h"
#include "formlib/tlabel.h"
#include "formlib/tpagecontrol.h"
#include "formlib/tpanel.h"
#include "formlib/tradiogroup.h"
#include "formlib/ttabsheet.h"

namespace formlib {

FormBuilder::FormBuilder(TForm& form, QString definitionName)
    : form_(form), definition_(std::move(definitionName))
{
}

void FormBuilder::Fail(int line, const QString& reason) const
{
    throw EDefinitionError(definition_, line, QString(), reason);
}

QWidget* FormBuilder::CreateControl(const QString& className, QWidget* parent)
{
    if (className == u"TLabel")
        return new TLabel(parent);
    if (className == u"TButton")
        return new TButton(parent);
    if (className == u"TPanel")
        return new TPanel(parent);
    if (className == u"TImage")
        return new TImage(parent);
    if (className == u"TPageControl")
        return new TPageControl(parent);
    if (className == u"TRadioGroup")
        return new TRadioGroup(parent);
    if (className == u"TTabSheet") {
        // A page can be made only inside a TPageControl; for another parent the result is nullptr,
        // as for a class that is not known.
        if (auto* pages = qobject_cast<TPageControl*>(parent))
            return new TTabSheet(pages);
        return nullptr;
    }
    return nullptr;
}

void FormBuilder::Build(const DefinitionObject& root)
{
    const TBindings& bindings = form_.Bindings();
    PropertyContext context(form_, bindings, definition_);
    // The names gathered here serve both the duplicate check and the member check below, so a new
    // build must start without those of an earlier one.
    boundNames_.clear();
    BuildObject(root, &form_, context);
    context.RunDeferred();
    // Bind has checked that each object has a member; this is the check the other way round, that
    // each member got an object.
    for (const QString& name : bindings.MemberNames()) {
        if (!boundNames_.contains(name))
            Fail(root.line,
                 QStringLiteral("member \"%1\" has no object in the definition").arg(name));
    }
    form_.Loaded();
}

void FormBuilder::BuildObject(const DefinitionObject& object, QWidget* widget,
                              PropertyContext& context)
{
    context.BeginObject();
    // Null for a widget that is not a TControl, which is then built without the loading state.
    auto* control = dynamic_cast<TControl*>(widget);
    if (control)
        control->SetLoading(true);
    for (const DefinitionProperty& property : object.properties)
        ApplyProperty(widget, property, context);
    ApplyAppearance(widget, context);
    if (control)
        control->SetLoading(false);
    if (auto* label = qobject_cast<TLabel*>(widget))
        label->AdjustBounds();

    QWidget* container = nullptr;
    // The form's controls go into its client widget, not into the form itself. For a class that is
    // not a container the pointer stays null, which is an error only if the definition stores a
    // child there.
    if (widget == &form_)
        container = form_.Client();
    else if (qobject_cast<TPanel*>(widget) || qobject_cast<TTabSheet*>(widget) ||
             qobject_cast<TPageControl*>(widget))
        container = widget;
    for (const DefinitionObject& child : object.children) {
        if (!container)
            Fail(child.line, QStringLiteral("a %1 cannot hold controls").arg(object.className));
        BuildChild(child, container, context);
    }
}

void FormBuilder::BuildChild(const DefinitionObject& child, QWidget* parent,
                             PropertyContext& context)
{
    const bool pageParent = qobject_cast<TPageControl*>(parent) != nullptr;
    // Both sides must agree: a TButton on a TPageControl gives true against false, a TTabSheet on
    // a TPanel false against true, and both fail.
    if (pageParent != (child.className == u"TTabSheet"))
        Fail(child.line, pageParent ? QStringLiteral("a TPageControl holds only TTabSheet pages")
                                    : QStringLiteral("a TTabSheet belongs on a TPageControl"));
    // The form's own name counts as taken, and case is ignored: after "Button1", "button1" is a
    // duplicate.
    if (child.name.compare(form_.objectName(), Qt::CaseInsensitive) == 0 ||
        boundNames_.contains(child.name, Qt::CaseInsensitive))
        Fail(child.line, QStringLiteral("duplicate name \"%1\"").arg(child.name));
    QWidget* widget = CreateControl(child.className, parent);
    if (!widget)
        Fail(child.line, QStringLiteral("unknown class \"%1\"").arg(child.className));
    widget->setObjectName(child.name);
    switch (form_.Bindings().Bind(form_, child.name, widget)) {
    case TBindings::BindResult::Bound:
        break;
    case TBindings::BindResult::UnknownMember:
        Fail(child.line, QStringLiteral("unknown member \"%1\"").arg(child.name));
    case TBindings::BindResult::WrongClass:
        Fail(child.line,
             QStringLiteral("member \"%1\" is not of class %2").arg(child.name, child.className));
    }
    boundNames_ << child.name;
    BuildObject(child, widget, context);
}

void LoadForm(TForm& form, const QString& text, const QString& definitionName)
{
    QString source = text;
    if (source.startsWith(QChar(0xFEFF)))
        source.remove(0, 1);
    const DefinitionObject root = ParseDefinition(source, definitionName);
    // The name must be set before Build, which compares the children's names with it.
    form.setObjectName(root.name);
    FormBuilder(form, definitionName).Build(root);
}

} // namespace formlib
