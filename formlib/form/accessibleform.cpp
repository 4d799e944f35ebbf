// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/form/accessibleform.h"

#include "formlib/form/tform.h"

#include <QAccessibleWidget>

namespace formlib {

namespace {

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QAccessible::Role role() const override
    {
        return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
};

QAccessibleInterface* AccessibleForm(const QString& className, QObject* object)
{
    if (className == QLatin1String(TForm::staticMetaObject.className()))
        return new FormAccessible(static_cast<TForm*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleForms()
{
    static const bool installed = (QAccessible::installFactory(AccessibleForm), true);
    (void)installed;
}

} // namespace formlib
