// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/accessiblecontrols.h"

#include "formlib/controls/timage.h"
#include "formlib/controls/tpanel.h"

#include <QAccessibleWidget>

namespace formlib {

namespace {

class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(TPanel* panel) : QAccessibleWidget(panel) {}

    QAccessible::Role role() const override
    {
        return Panel()->Caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = Panel()->Caption();
        return text;
    }

private:
    TPanel* Panel() const { return static_cast<TPanel*>(widget()); }
};

class ImageAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit ImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override { return Image()->Picture().deviceIndependentSize().toSize(); }
    QPoint imagePosition() const override { return Image()->mapToGlobal(QPoint(0, 0)); }

private:
    TImage* Image() const { return static_cast<TImage*>(widget()); }
};

QAccessibleInterface* AccessibleControl(const QString& className, QObject* object)
{
    if (className == QLatin1String(TPanel::staticMetaObject.className()))
        return new PanelAccessible(static_cast<TPanel*>(object));
    if (className == QLatin1String(TImage::staticMetaObject.className()))
        return new ImageAccessible(static_cast<TImage*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    static const bool installed = (QAccessible::installFactory(AccessibleControl), true);
    (void)installed;
}

} // namespace formlib
