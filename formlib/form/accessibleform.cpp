// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/form/accessibleform.h"

#include "formlib/controls/accessiblecontrols.h"
#include "formlib/form/tform.h"

#include <QAccessibleWidget>

namespace formlib {

namespace {

// Role and description are worked out from the widget at each query, so a change of flags or
// labels needs no update here.
class FormAccessible : public DescribedAccessible {
public:
    explicit FormAccessible(TForm* form) : DescribedAccessible(form, QAccessible::Window) {}

    QAccessible::Role role() const override
    {
        // FormFrame::UpdateWindowFlags() sets Qt::Dialog for bsDialog and for modal windows alike,
        // so the window type covers both.
        return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
    QString Text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Description)
            return DescribedAccessible::Text(t);
        QStringList parts;
        if (const QString hint = widget()->accessibleDescription(); !hint.isEmpty())
            parts << hint;
        if (role() == QAccessible::Dialog) {
            if (const QString texts = LabelTexts(widget(), LabelKind::Free); !texts.isEmpty())
                parts << texts;
        }
        // Empty parts were never added, so label texts without a hint get no leading newline.
        return parts.join(QLatin1Char('\n'));
    }
};

QAccessibleInterface* AccessibleForm(const QString& className, QObject* object)
{
    // Asked about every class of every object: the name is measured once.
    static const QLatin1String formClass(TForm::staticMetaObject.className());
    // Qt asks again with each base class name, so a form's subclass matches here once its own name
    // got nullptr.
    if (className == formClass)
        return new FormAccessible(static_cast<TForm*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleForms()
{
    InstallAccessibleControls();
    // installFactory returns void; the comma supplies the bool whose static initialisation runs
    // only once.
    static const bool installed = (QAccessible::installFactory(AccessibleForm), true);
    (void)installed;
}

} // namespace formlib
