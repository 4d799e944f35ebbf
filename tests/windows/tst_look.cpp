// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/tbutton.h"
#include "formlib/controls/tlabel.h"
#include "formlib/controls/tpagecontrol.h"
#include "formlib/controls/tpanel.h"
#include "formlib/controls/tradiogroup.h"
#include "formlib/controls/ttabsheet.h"
#include "pupil.h"
#include "windows/P_Res.h"
#include "windows/P_Test.h"
#include "windows/P_Titul.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// What a dark desktop theme gives the program before it starts.
QPalette DarkDesktop()
{
    // The constructor takes the button and the window colour and derives the other roles from
    // them. setColor without a colour group then sets the text roles for active, inactive and
    // disabled widgets alike.
    QPalette dark(QColor(45, 45, 48), QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    return dark;
}

// The part of its window's picture where `widget` lies, in device pixels.
QImage Shown(const QWidget* widget)
{
    QWidget* const window = widget->window();
    // The whole window is grabbed, not the widget alone, so that a widget without a background of
    // its own is seen on what its parents really paint behind it.
    const QImage whole = window->grab().toImage();
    const qreal ratio = whole.devicePixelRatio();
    // mapTo and size count in logical pixels, the image in device pixels. At a ratio of 1.5 a
    // widget at (10, 20) of 100 by 20 is cut out at (15, 30) with 150 by 30.
    const QRectF area(QPointF(widget->mapTo(window, QPoint(0, 0))) * ratio,
                      QSizeF(widget->size()) * ratio);
    return whole.copy(area.toRect());
}

// Relative luminance, 0 for black and 1 for white: each sRGB channel is made linear before it is
// weighted, and the three weights add up to 1.
double Luminance(QColor c)
{
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast ratio of two colours as WCAG defines it, 1 to 21.
double Contrast(QColor a, QColor b)
{
    const double first = Luminance(a);
    const double second = Luminance(b);
    // Dividing the lighter by the darker makes the order of the arguments irrelevant. Black and
    // white give 1.05 / 0.05 = 21, two equal colours give 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The colour most pixels of `image` have.
QRgb Commonest(const QImage& image)
{
    // The image must have at least one pixel, since the iterator that max_element returns is
    // dereferenced unchecked. On a tie the lowest colour value wins, because the map is sorted by
    // it.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The colour of `image` that stands out most against `background`: the full ink of its text.
QRgb Ink(const QImage& image, QRgb background)
{
    // The search starts at contrast 1, the background against itself. An image of a single colour
    // therefore returns the background, and readableColours fails it at 1:1. Smoothed edge pixels
    // are blends of ink and background, so they lose to the full ink.
    QRgb ink = background;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Contrast(image.pixel(x, y), background) > Contrast(ink, background))
                ink = image.pixel(x, y);
    return ink;
}

// WCAG's large text: 18 pt, or 14 pt bold.
bool LargeText(const QFont& font)
{
    // At 96 dots per inch 18 pt is 24 pixels, and 14 pt is 18.67, rounded up to 19. A font set in
    // points has a pixelSize of -1 and counts as small, which asks for the stricter ratio.
    return font.pixelSize() >= 24 || (font.bold() && font.pixelSize() >= 19);
}

} // namespace

// The classic look of the real windows, run at Qt scale factors 1, 1.5 and 2, under a dark
// desktop palette given to the application before it starts.
class TestLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole class, not just this slot.
        if (QGuiApplication::platformName() == u"windows" &&
            qEnvironmentVariable("QT_SCALE_FACTOR", "1") != u"1")
            QSKIP("on Windows the scale is the screen's dots per inch, run at each; a factor on "
                  "top of it is no scale a pupil's machine has");
        // The palette goes in first so that the windows are created under it. The data functions
        // below read Form1, U_Test and U_Res, so StartProgram has to run in this slot, which Qt
        // Test calls before them.
        QApplication::setPalette(DarkDesktop());
        pupil::StartProgram();
    }

    void focusMarkFromTheStart_data()
    {
        QTest::addColumn<formlib::TButton*>("button");
        QTest::addColumn<bool>("modal");
        QTest::newRow("Выход, title window") << Form1->Button1 << false;
        QTest::newRow("Закрыть, results window") << U_Res->Button1 << true;
    }

    // Before any key is pressed, the focused button is drawn otherwise than unfocused.
    void focusMarkFromTheStart()
    {
        QFETCH(formlib::TButton*, button);
        QFETCH(bool, modal);
        // Focus is given back before the pictures are compared, so the button is left focused even
        // when the comparison fails.
        const auto compare = [button] {
            QVERIFY(button->hasFocus());
            const QImage focused = button->grab().toImage();
            button->clearFocus();
            const QImage unfocused = button->grab().toImage();
            button->setFocus(Qt::OtherFocusReason);
            QVERIFY2(focused != unfocused, "the focused button shows no mark");
        };
        if (modal) {
            pupil::WhileModal(
                U_Res, [] { U_Res->ShowModal(); },
                [&] {
                    // A failed check in compare returns from that lambda only, so Close still runs
                    // and ShowModal can return.
                    compare();
                    U_Res->Close();
                });
        } else {
            Form1->Show();
            // A button has the focus only while its window is the active one, so being exposed
            // would not be enough here.
            QVERIFY(QTest::qWaitForWindowActive(Form1));
            compare();
        }
    }

    void modalWindowStaysReachable_data()
    {
        QTest::addColumn<formlib::TForm*>("form");
        // A row's value must have exactly the type its column was declared with, hence the casts
        // to the base class.
        QTest::newRow("test window") << static_cast<formlib::TForm*>(U_Test);
        QTest::newRow("results window") << static_cast<formlib::TForm*>(U_Res);
    }

    // While modal, no minimise or maximise box is asked for, and a minimised modal window comes
    // back with the title window still in sight; afterwards the form's own frame returns.
    void modalWindowStaysReachable()
    {
        QFETCH(formlib::TForm*, form);
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        // Read before ShowModal changes the flags, to be compared once the form has closed.
        const Qt::WindowFlags own = form->windowFlags();
        const Qt::WindowFlags boxes = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
        pupil::WhileModal(
            form, [form] { form->ShowModal(); },
            [form, boxes] {
                QCOMPARE(form->windowFlags() & boxes, Qt::WindowFlags());
                form->showMinimized();
                // Nothing in the test restores the form: the check only polls, with events
                // running, until the program has brought it back. If it fails, the lambda returns
                // before Close and WhileModal closes the form at its deadline.
                QTRY_VERIFY(form->isVisible() && !form->isMinimized());
                QTRY_COMPARE(QApplication::activeWindow(), form);
                form->Close();
            });
        QCOMPARE(form->windowFlags(), own);
    }

    void tabsInOneRow()
    {
        U_Test->Show();
        QVERIFY(QTest::qWaitForWindowExposed(U_Test));
        const formlib::TPageControl* pages = U_Test->PageControl1;
        const QTabBar* bar = pages->tabBar();
        QCOMPARE(bar->count(), 20);
        for (int i = 0; i < bar->count(); ++i)
            QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(bar->tabText(i)));
        // QRect::right() is left + width - 1, so a last tab at 570 that is 30 wide has its right
        // at 599 and the strip measures 600.
        const int strip = bar->tabRect(bar->count() - 1).right() + 1;
        qInfo("the tab strip is %d of %d pixels (%s %dpx)", strip, pages->width(),
              qPrintable(bar->font().family()), bar->font().pixelSize());
        QVERIFY(strip <= pages->width());
        // findChildren returns hidden children too, so it is the visibility of the arrows that
        // counts, not their existence.
        for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
            QVERIFY2(!arrow->isVisible(), "the tab strip shows scroll arrows");
        U_Test->Hide();
    }

    void groupCaptionOnTheFrame_data()
    {
        QTest::addColumn<formlib::TRadioGroup*>("group");
        QTest::newRow("page 1, 11 px") << U_Test->RadioGroup[0];
        QTest::newRow("page 20, 13 px") << U_Test->RadioGroup[19];
    }

    // The caption's ink spans the row where the frame's top edge runs.
    void groupCaptionOnTheFrame()
    {
        QFETCH(formlib::TRadioGroup*, group);
        const QImage image = group->grab().toImage();
        // This column, 6 logical pixels from the right edge, has to stay clear of the caption. Its
        // top pixel gives the background, and the first row that differs is the frame's top edge.
        // If none differs, frameTop equals the height and the final check fails.
        const int right = image.width() - int(6 * image.devicePixelRatio());
        const QRgb background = image.pixel(right, 0);
        int frameTop = 0;
        while (frameTop < image.height() && image.pixel(right, frameTop) == background)
            ++frameTop;
        // One pixel with a grey value below 100 of 255 makes a row count as ink. A frame line as
        // dark as that would count too.
        const auto dark = [&](int y) {
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 100)
                    return true;
            return false;
        };
        // The ink is the first unbroken run of dark rows. With ink in rows 3 to 13 a frame at row
        // 8 passes, while one at row 3 or 13 fails, as both comparisons are strict.
        int inkTop = 0;
        while (inkTop < image.height() && !dark(inkTop))
            ++inkTop;
        int inkBottom = inkTop;
        while (inkBottom + 1 < image.height() && dark(inkBottom + 1))
            ++inkBottom;
        QVERIFY2(inkTop < frameTop && frameTop < inkBottom,
                 qPrintable(QStringLiteral("caption rows %1-%2, frame top row %3")
                                .arg(inkTop)
                                .arg(inkBottom)
                                .arg(frameTop)));
    }

    void windowColour_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("ofGroup");
        QTest::newRow("page 1") << 1 << false;
        QTest::newRow("group 1") << 1 << true;
        QTest::newRow("page 20") << 20 << false;
        QTest::newRow("group 20") << 20 << true;
    }

    // An empty corner inside a page and inside its group shows the window's own colour.
    void windowColour()
    {
        QFETCH(int, page);
        QFETCH(bool, ofGroup);
        // Shown cuts the area out of the window's picture, where only the active page is drawn, so
        // the page must be switched first.
        U_Test->PageControl1->SetActivePage(U_Test->TabSheet[page - 1]);
        const QWidget* area = ofGroup ? static_cast<QWidget*>(U_Test->RadioGroup[page - 1])
                                      : U_Test->TabSheet[page - 1];
        const QImage window = U_Test->grab().toImage();
        const QImage inside = Shown(area);
        // Six logical pixels in from the bottom right corner, 9 device pixels at a ratio of 1.5,
        // to keep off the frame.
        const int inset = int(6 * inside.devicePixelRatio());
        const QColor corner = inside.pixel(inside.width() - inset, inside.height() - inset);
        QCOMPARE(corner, QColor(window.pixel(1, 1)));
        // readableColours later looks for Label[0] in the window's picture, which needs page 1 in
        // front.
        U_Test->PageControl1->SetActivePage(U_Test->TabSheet[0]);
    }

    void readableColours_data()
    {
        QTest::addColumn<QWidget*>("widget");
        QTest::addColumn<int>("inset"); // keeps bevels and focus marks out
        QTest::newRow("title Label1, clRed") << static_cast<QWidget*>(Form1->Label1) << 0;
        QTest::newRow("title Label2, clPurple") << static_cast<QWidget*>(Form1->Label2) << 0;
        QTest::newRow("title Label6, clPurple") << static_cast<QWidget*>(Form1->Label6) << 0;
        QTest::newRow("title Label3, clPurple") << static_cast<QWidget*>(Form1->Label3) << 0;
        QTest::newRow("title Label4, clBlue") << static_cast<QWidget*>(Form1->Label4) << 0;
        QTest::newRow("title Label5, clBlue") << static_cast<QWidget*>(Form1->Label5) << 0;
        QTest::newRow("title Label7, clBlue") << static_cast<QWidget*>(Form1->Label7) << 0;
        QTest::newRow("title Label8, clBlue") << static_cast<QWidget*>(Form1->Label8) << 0;
        QTest::newRow("title Panel1, clNavy on clScrollBar")
            << static_cast<QWidget*>(Form1->Panel1) << 3;
        QTest::newRow("title Button1") << static_cast<QWidget*>(Form1->Button1) << 6;
        QTest::newRow("title Button2") << static_cast<QWidget*>(Form1->Button2) << 6;
        QTest::newRow("results Label1, clNavy") << static_cast<QWidget*>(U_Res->Label1) << 0;
        QTest::newRow("results Label2, clNavy") << static_cast<QWidget*>(U_Res->Label2) << 0;
        QTest::newRow("results Button1, clNavy") << static_cast<QWidget*>(U_Res->Button1) << 6;
        QTest::newRow("test Label1") << static_cast<QWidget*>(U_Test->Label[0]) << 0;
        QTest::newRow("test OKBtn") << static_cast<QWidget*>(U_Test->OKBtn) << 6;
    }

    // WCAG's 4.5:1, or 3:1 for large text, between a text's ink and the background it is
    // drawn on, as rendered.
    void readableColours()
    {
        QFETCH(QWidget*, widget);
        QFETCH(int, inset);
        const QImage shown = Shown(widget);
        const int margin = int(inset * shown.devicePixelRatio());
        const QImage text = shown.copy(shown.rect().adjusted(margin, margin, -margin, -margin));
        // This relies on the text covering fewer pixels than the surface behind it; otherwise ink
        // and background would change places.
        const QRgb background = Commonest(text);
        const QRgb ink = Ink(text, background);
        const double contrast = Contrast(ink, background);
        const double needed = LargeText(widget->font()) ? 3.0 : 4.5;
        // Logged for passing rows as well, so that the margin left can be read from the output.
        qInfo("%s on %s: %.2f:1", qPrintable(QColor(ink).name()),
              qPrintable(QColor(background).name()), contrast);
        QVERIFY2(
            contrast >= needed,
            qPrintable(QStringLiteral("%1:1, needs %2:1").arg(contrast, 0, 'f', 2).arg(needed)));
    }
};

// The slots run in the order they are declared, after the QApplication has been made.
QTEST_MAIN(TestLook)
#include "tst_look.moc"
