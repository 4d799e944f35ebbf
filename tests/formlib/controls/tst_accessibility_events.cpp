// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told as it happens, on X11 with Qt's AT-SPI bridge on: a panel's new
// caption is news of its new name.
#include "formlib/controls/tpanel.h"
#include "testform.h"

#include <QAccessible>
#include <QtTest>

namespace {

constexpr int DeadlineMs = 20000;

struct Told {
    QObject* object;
    QAccessible::Event event;
    bool operator==(const Told&) const = default;
};

QList<Told> told;

void Record(QAccessibleEvent* event)
{
    told << Told{event->object(), event->type()};
}

} // namespace

class TestAccessibilityEvents : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void panelCaptionIsNews();
};

void TestAccessibilityEvents::initTestCase()
{
    QVERIFY2(QTest::qWaitFor(QAccessible::isActive, DeadlineMs), "no screen reader bridge");
    // In place of the bridge: what it would pass on is kept here.
    QAccessible::installUpdateHandler(Record);
}

void TestAccessibilityEvents::panelCaptionIsNews()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object P: TPanel\n    Caption = 'Before'\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, DeadlineMs));
    auto* panel = form.Get<formlib::TPanel>("P");
    told.clear();
    panel->SetCaption("After");
    QVERIFY(told.contains(Told{panel, QAccessible::NameChanged}));
}

QTEST_MAIN(TestAccessibilityEvents)
#include "tst_accessibility_events.moc"
