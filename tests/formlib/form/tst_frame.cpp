// SPDX-License-Identifier: GPL-3.0-or-later
// The frame: centring, keeping on screen, border styles and icons, outer and client sizes,
// scrolling.
#include "formlib/application/tapplication.h"
#include "formlib/controls/modalresult.h"
#include "formlib/controls/tbutton.h"
#include "formlib/controls/tpagecontrol.h"
#include "formlib/controls/tpanel.h"
#include "formlib/controls/tradiogroup.h"
#include "formlib/controls/ttabsheet.h"
#include "formtest.h"
#include "testform.h"

#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QWindow>
#include <QtTest>
#include <functional>

using namespace formtest;

// Wine keeps a window's own rectangle on the screen, with borders its X11 window manager draws
// and Qt's frame does not count.
#define SkipWhereTheWindowSystemKeepsWindowsOnScreen()                                             \
    do {                                                                                           \
        if (QGuiApplication::platformName() == u"windows")                                         \
            QSKIP("Wine keeps windows on the screen by rules of its own");                         \
    } while (false)

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void screenCenterArithmetic_data();
    void screenCenterArithmetic();
    void keptOnScreenArithmetic_data();
    void keptOnScreenArithmetic();
    void keptOnScreenWhenShown();
    void storedOffEveryScreenComesOntoIt();
    void hidingKeepsThePlaceGiven();
    void centredOnFirstShowOnly();
    void dialogBorder();
    void sizeableBorder_data();
    void sizeableBorder();
    void sizesReadBackAsSet_data();
    void sizesReadBackAsSet();
    void sizeSetWhileShownReadsBackAtOnce();
    void sizeGivenByTheUserStands();
    void scrollsWhenSmallerThanControls();
    void scrollRangeReachesPlacedControls_data();
    void scrollRangeReachesPlacedControls();
    void borderStyleChangedWhileShown();
    void alignedControlsFillTheClient_data();
    void alignedControlsFillTheClient();
};

void TestFrame::screenCenterArithmetic_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("even") << QSize(1024, 768) << QSize(564, 410) << QPoint(230, 179);
    QTest::newRow("odd differences round down")
        << QSize(1025, 769) << QSize(564, 410) << QPoint(230, 179);
    QTest::newRow("exactly the screen") << QSize(800, 600) << QSize(800, 600) << QPoint(0, 0);
    QTest::newRow("one pixel too wide") << QSize(800, 600) << QSize(801, 300) << QPoint(0, 150);
    QTest::newRow("much larger") << QSize(640, 480) << QSize(1000, 900) << QPoint(0, 0);
}

void TestFrame::screenCenterArithmetic()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, position);
    QCOMPARE(formlib::ScreenCenterPosition(screen, window), position);
}

void TestFrame::keptOnScreenArithmetic_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("position");
    const QRect screen(0, 0, 640, 480);
    QTest::newRow("fits") << screen << QRect(235, 38, 400, 410) << QPoint(235, 38);
    QTest::newRow("fits exactly") << screen << QRect(0, 0, 640, 480) << QPoint(0, 0);
    QTest::newRow("one pixel past the right")
        << screen << QRect(241, 10, 400, 300) << QPoint(240, 10);
    QTest::newRow("past the bottom") << screen << QRect(235, 138, 400, 410) << QPoint(235, 70);
    QTest::newRow("past both") << screen << QRect(235, 138, 564, 410) << QPoint(76, 70);
    QTest::newRow("left of the screen") << screen << QRect(-8, 20, 300, 200) << QPoint(0, 20);
    QTest::newRow("above the screen") << screen << QRect(30, -50, 300, 200) << QPoint(30, 0);
    QTest::newRow("wider than the screen") << screen << QRect(100, 90, 716, 326) << QPoint(0, 90);
    QTest::newRow("larger than the screen both ways")
        << screen << QRect(-5, 300, 1000, 900) << QPoint(0, 0);
    QTest::newRow("beside a panel")
        << QRect(60, 0, 1220, 1000) << QRect(10, 900, 400, 200) << QPoint(60, 800);
    QTest::newRow("on a second screen")
        << QRect(1280, 0, 800, 600) << QRect(1900, 100, 300, 200) << QPoint(1780, 100);
}

void TestFrame::keptOnScreenArithmetic()
{
    QFETCH(QRect, area);
    QFETCH(QRect, frame);
    QFETCH(QPoint, position);
    QCOMPARE(formlib::KeptOnScreenPosition(area, frame), position);
}

// Stored past the screen's right and bottom edges, a form comes up just inside them; moved
// back where it would not fit, it comes up there again on its next showing.
void TestFrame::keptOnScreenWhenShown()
{
    SkipWhereTheWindowSystemKeepsWindowsOnScreen();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TestForm form;
    form.Load(QString("object F: TTestForm\n  Left = %1\n  Top = %2\n  Width = 200\n"
                      "  Height = 150\nend")
                  .arg(area.right() - 100)
                  .arg(area.bottom() - 50));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.frameGeometry().bottomRight(), area.bottomRight());
    QCOMPARE(QSize(form.Width(), form.Height()), QSize(200, 150));
    form.Hide();
    form.SetLeft(area.left() - 30);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.frameGeometry().topLeft(), QPoint(area.left(), area.bottom() + 1 - 150));
}

// Stored so far right and down that no screen holds even its middle, a form comes up in the
// bottom right-hand corner of the screen it is on.
void TestFrame::storedOffEveryScreenComesOntoIt()
{
    SkipWhereTheWindowSystemKeepsWindowsOnScreen();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TestForm form;
    form.Load(QString("object F: TTestForm\n  Left = %1\n  Top = %2\n  Width = 200\n"
                      "  Height = 150\nend")
                  .arg(area.right() + 3000)
                  .arg(area.bottom() + 3000));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.frameGeometry().bottomRight(), area.bottomRight());
}

// A form is kept on the screen as it is shown, not as it is hidden: moved partly off the screen
// while shown, it stays where it was put as it goes.
void TestFrame::hidingKeepsThePlaceGiven()
{
    SkipWhereTheWindowSystemKeepsWindowsOnScreen();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TestForm form;
    form.Load(QString("object F: TTestForm\n  Left = %1\n  Top = %2\n  Width = 200\n"
                      "  Height = 150\nend")
                  .arg(area.left() + 40)
                  .arg(area.top() + 30));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(QPoint(form.Left(), form.Top()), QPoint(area.left() + 40, area.top() + 30));
    form.SetLeft(area.left() - 30);
    QTRY_COMPARE(form.Left(), area.left() - 30);
    form.Hide();
    QCOMPARE(QPoint(form.Left(), form.Top()), QPoint(area.left() - 30, area.top() + 30));
}

void TestFrame::centredOnFirstShowOnly()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Position = poScreenCenter\n  Width = 301\n  Height = 201\n"
              "end");
    if (QGuiApplication::platformName() != u"offscreen")
        QSKIP("the figures are those of offscreen's screen and frame");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The offscreen screen is 800 x 800 and draws no frame: half of 499 x 599 left free,
    // rounded down.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    QCOMPARE(QSize(form.Width(), form.Height()), QSize(301, 201));
    QCOMPARE(QPoint(form.Left(), form.Top()), QPoint(249, 299));
    form.SetLeft(10);
    form.SetTop(20);
    form.Hide();
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(QPoint(form.Left(), form.Top()), QPoint(10, 20));
}

void TestFrame::dialogBorder()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Left = 30\n  Top = 40\n  BorderStyle = bsDialog\n"
              "  ClientWidth = 320\n  ClientHeight = 240\nend");
    QCOMPARE(form.minimumSize(), QSize(320, 240));
    QCOMPARE(form.maximumSize(), QSize(320, 240));
    QCOMPARE(form.ClientWidth(), 320);
    QCOMPARE(form.windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(QPoint(form.Left(), form.Top()), QPoint(30, 40));
    QCOMPARE(form.size(), QSize(320, 240));
}

void TestFrame::sizeableBorder_data()
{
    QTest::addColumn<QString>("icons");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("minimize");
    QTest::addColumn<bool>("maximize");
    QTest::newRow("default") << "" << true << true << true;
    QTest::newRow("system menu only") << "  BorderIcons = [biSystemMenu]\n"
                                      << true << false << false;
    QTest::newRow("no maximize") << "  BorderIcons = [biSystemMenu, biMinimize]\n"
                                 << true << true << false;
    QTest::newRow("none") << "  BorderIcons = []\n" << false << false << false;
}

void TestFrame::sizeableBorder()
{
    QFETCH(QString, icons);
    QFETCH(bool, close);
    QFETCH(bool, minimize);
    QFETCH(bool, maximize);
    TestForm form;
    form.Load("object F: TTestForm\n  Width = 330\n  Height = 250\n" + icons + "end");
    QCOMPARE(form.windowType(), Qt::Window);
    const Qt::WindowFlags flags = form.windowFlags();
    QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), close);
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minimize);
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), maximize);
    // The frame offers what the icons ask for, not what the window system offers by default.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QCOMPARE(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(QSize(form.Width(), form.Height()), QSize(330, 250));
    // The outer size less whatever frame the platform draws.
    QCOMPARE(form.ClientWidth(), 330 - (form.frameGeometry().width() - form.width()));
}

// Whatever frame the platform draws, a stored outer size reads back as stored, before the
// form is first shown and after; a client size stored after it wins over it.
void TestFrame::sizesReadBackAsSet_data()
{
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSize>("client");
    const QSize outerOnly(-1, -1);
    QTest::newRow("outer") << "  Width = 330\n  Height = 250\n" << QSize(330, 250) << outerOnly;
    QTest::newRow("client after outer")
        << "  Width = 330\n  Height = 250\n  ClientWidth = 200\n  ClientHeight = 120\n"
        << QSize(-1, -1) << QSize(200, 120);
    QTest::newRow("client width after outer")
        << "  Width = 330\n  Height = 250\n  ClientWidth = 200\n"
        << QSize(-1, 250) << QSize(200, -1);
    QTest::newRow("client height after outer")
        << "  Width = 330\n  Height = 250\n  ClientHeight = 120\n"
        << QSize(330, -1) << QSize(-1, 120);
}

void TestFrame::sizesReadBackAsSet()
{
    QFETCH(QString, sizes);
    QFETCH(QSize, outer);
    QFETCH(QSize, client);
    TestForm form;
    form.Load("object F: TTestForm\n" + sizes + "end");
    const auto check = [&] {
        if (outer.width() >= 0)
            QCOMPARE(form.Width(), outer.width());
        if (outer.height() >= 0)
            QCOMPARE(form.Height(), outer.height());
        if (client.width() >= 0)
            QCOMPARE(form.ClientWidth(), client.width());
        if (client.height() >= 0)
            QCOMPARE(form.ClientHeight(), client.height());
    };
    check();
    if (QTest::currentTestFailed())
        return;
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Once the frame is known the outer size is set again through it.
    QTRY_VERIFY(form.frameGeometry().size() != form.size() || form.Width() == form.ClientWidth());
    check();
}

// A shown form set to an outer size has it at once, frame and all.
void TestFrame::sizeSetWhileShownReadsBackAtOnce()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Width = 330\n  Height = 250\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(QSize(form.Width(), form.Height()), QSize(330, 250));
    form.SetWidth(400);
    QCOMPARE(form.Width(), 400);
    form.SetHeight(300);
    QCOMPARE(form.Height(), 300);
    QCOMPARE(QSize(form.Width(), form.Height()), QSize(400, 300));
}

// The stored outer size is applied once: a sizeable form the user then resizes keeps the size
// given it.
void TestFrame::sizeGivenByTheUserStands()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Width = 330\n  Height = 250\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(QSize(form.Width(), form.Height()), QSize(330, 250));
    form.resize(350, 260);
    bool later = false;
    QTimer::singleShot(0, &form, [&] { later = true; });
    QVERIFY(QTest::qWaitFor([&] { return later; }));
    QCOMPARE(form.size(), QSize(350, 260));
}

void TestFrame::scrollsWhenSmallerThanControls()
{
    TestForm form;
    form.Load("object F: TTestForm\n  ClientWidth = 120\n  ClientHeight = 90\n" +
              Button("Far", "    Left = 150\n    Top = 120\n") + "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* scroll = form.findChild<QScrollArea*>();
    QVERIFY(scroll);
    QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    form.SetClientWidth(400);
    form.SetClientHeight(300);
    QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
}

// The client scrolls exactly as far as the controls placed by position reach: the last
// pixel of the farthest one comes to the viewport's edge. Hidden and aligned controls reach
// nowhere, and a control moved later takes the range with it.
void TestFrame::scrollRangeReachesPlacedControls_data()
{
    QTest::addColumn<QString>("controls");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<QSize>("clientAfter");
    QTest::addColumn<QPoint>("range");
    const QString far = Button("Far", "    Left = 150\n");
    const QPoint stays(-1, -1);
    const QSize sameClient(120, 200);
    QTest::newRow("past the right") << far << stays << sameClient << QPoint(105, 0);
    QTest::newRow("past the bottom")
        << Button("Low", "    Top = 220\n") << stays << sameClient << QPoint(0, 45);
    QTest::newRow("a hidden control reaches nowhere")
        << far + Button("Gone", "    Left = 400\n    Top = 400\n    Visible = False\n") << stays
        << sameClient << QPoint(105, 0);
    QTest::newRow("moved further after showing")
        << far << QPoint(250, 0) << sameClient << QPoint(205, 0);
    QTest::newRow("moved back inside after showing")
        << far << QPoint(10, 10) << sameClient << QPoint(0, 0);
    QTest::newRow("nothing placed, no client at all")
        << QString() << stays << QSize(0, 0) << QPoint(0, 0);
    QTest::newRow("an aligned panel follows a smaller client")
        << QString("  object Fill: TPanel\n    Align = alClient\n  end\n") << stays << QSize(60, 80)
        << QPoint(0, 0);
}

void TestFrame::scrollRangeReachesPlacedControls()
{
    QFETCH(QString, controls);
    QFETCH(QPoint, moveTo);
    QFETCH(QSize, clientAfter);
    QFETCH(QPoint, range);
    TestForm form;
    form.Load("object F: TTestForm\n  ClientWidth = 120\n  ClientHeight = 200\n" + controls +
              "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* scroll = form.findChild<QScrollArea*>();
    QVERIFY(scroll);
    if (moveTo != QPoint(-1, -1))
        form.findChild<formlib::TButton*>("Far")->move(moveTo);
    form.SetClientWidth(clientAfter.width());
    form.SetClientHeight(clientAfter.height());
    QTRY_COMPARE(
        QPoint(scroll->horizontalScrollBar()->maximum(), scroll->verticalScrollBar()->maximum()),
        range);
    QCOMPARE(scroll->horizontalScrollBar()->isVisible(), range.x() > 0);
    QCOMPARE(scroll->verticalScrollBar()->isVisible(), range.y() > 0);
}

// A form made a dialog while shown shows its controls where they were stored, on no scroll
// area; made sizeable again it scrolls to them once more.
void TestFrame::borderStyleChangedWhileShown()
{
    TestForm form;
    form.Load("object F: TTestForm\n  ClientWidth = 120\n  ClientHeight = 90\n" +
              Button("Far", "    Left = 100\n    Top = 30\n") + "end");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* far = form.Get<formlib::TButton>("Far");
    QTRY_VERIFY(form.findChild<QScrollArea*>());
    QScrollBar* const across = form.findChild<QScrollArea*>()->horizontalScrollBar();
    QTRY_VERIFY(across->isVisible());
    // Scrolled to the far end first: the dialog shows its controls from its own corner. The
    // button ends high enough that a scroll bar across, at any scale, calls for none down.
    QCOMPARE(across->maximum(), 55);
    across->setValue(55);
    QCOMPARE(far->mapTo(&form, QPoint(0, 0)), QPoint(45, 30));

    form.SetBorderStyle(formlib::TBorderStyle::bsDialog);
    QVERIFY(form.Visible());
    QVERIFY(!form.findChild<QScrollArea*>());
    QTRY_VERIFY(far->isVisible());
    QCOMPARE(far->mapTo(&form, QPoint(0, 0)), QPoint(100, 30));
    QCOMPARE(form.size(), QSize(120, 90));
    QCOMPARE(form.minimumSize(), QSize(120, 90));
    QCOMPARE(form.maximumSize(), QSize(120, 90));

    form.SetBorderStyle(formlib::TBorderStyle::bsSizeable);
    auto* scroll = form.findChild<QScrollArea*>();
    QVERIFY(scroll);
    QTRY_COMPARE(scroll->horizontalScrollBar()->maximum(), 55);
    QVERIFY(far->isVisible());
    QCOMPARE(far->mapTo(&form, QPoint(0, 0)), QPoint(100, 30));
    // Sizeable again, to any size.
    QCOMPARE(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    QCOMPARE(QSize(form.ClientWidth(), form.ClientHeight()), QSize(300, 200));
    form.SetClientWidth(0);
    form.SetClientHeight(0);
    QCOMPARE(QSize(form.ClientWidth(), form.ClientHeight()), QSize(0, 0));
}

// Aligned controls on the form fill its client as it is shown, and follow the client when that
// changes size.
void TestFrame::alignedControlsFillTheClient_data()
{
    QTest::addColumn<QString>("border");
    QTest::newRow("dialog") << "bsDialog";
    QTest::newRow("sizeable") << "bsSizeable";
}

void TestFrame::alignedControlsFillTheClient()
{
    QFETCH(QString, border);
    TestForm form;
    form.Load("object F: TTestForm\n  BorderStyle = " + border +
              "\n  ClientWidth = 200\n  ClientHeight = 100\n"
              "  object Foot: TPanel\n    Height = 30\n    Align = alBottom\n  end\n"
              "  object Fill: TPanel\n    Align = alClient\n  end\nend");
    auto* foot = form.Get<formlib::TPanel>("Foot");
    auto* fill = form.Get<formlib::TPanel>("Fill");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(foot->geometry(), QRect(0, 70, 200, 30));
    QCOMPARE(fill->geometry(), QRect(0, 0, 200, 70));
    form.SetClientWidth(260);
    form.SetClientHeight(150);
    QTRY_COMPARE(foot->geometry(), QRect(0, 120, 260, 30));
    QCOMPARE(fill->geometry(), QRect(0, 0, 260, 120));
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
