// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil.h"

#include "formlib/application/tapplication.h"
#include "formlib/form/tform.h"
#include "windows/windowset.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace pupil {

void StartProgram()
{
    static char name[] = "chemtest";
    char* argv[] = {name, nullptr};
    formlib::Application->Initialize(1, argv);
    CreateWindowSet();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY2(target, "nothing to take the key");
    QTest::keyClick(target, key, modifiers);
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

QList<QWidget*> ShownWindows()
{
    QList<QWidget*> shown;
    for (formlib::TForm* form : WindowSet()) {
        if (form->isVisible())
            shown << form;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !shown.contains(widget))
            shown << widget;
    }
    return shown;
}

void WhileModal(formlib::TForm* form, const std::function<void()>& open,
                const std::function<void()>& inside)
{
    bool ran = false;
    bool stuck = false;
    // Closes a form that `inside` should have ended but did not, so that a fault fails the
    // test instead of hanging it.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, form, [&] {
        stuck = true;
        form->Close();
    });
    QTimer step;
    step.setSingleShot(true);
    QObject::connect(&step, &QTimer::timeout, form, [&] {
        // Not qWaitForWindowActive: Qt counts a modal form as active while the window it is
        // tied to is.
        ran = form->Visible() &&
              QTest::qWaitFor([form] { return QApplication::activeWindow() == form; }, 30000);
        if (ran)
            inside();
        watchdog.start(30000);
    });
    step.start(0);
    open();
    QVERIFY2(ran, "the form was not shown modally and made active");
    QVERIFY2(!stuck, "the form stayed open");
}

} // namespace pupil
