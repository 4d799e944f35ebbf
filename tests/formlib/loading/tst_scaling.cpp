// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/tlabel.h"
#include "testform.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <QWindow>
#include <cmath>

namespace {

// The box of the pixels that differ from the top-left one, in the image's own pixels.
QRect Ink(const QImage& image)
{
    const QRgb background = image.pixel(0, 0);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// Run once per scale factor (QT_SCALE_FACTOR, given to the test as CHEMTEST_EXPECTED_SCALE):
// the definitions' 96-dpi pixels are logical pixels, so fonts and geometry grow together.
class TestScaling : public QObject {
    Q_OBJECT

private slots:
    void fontsAndGeometryScaleTogether()
    {
        qreal scale = qEnvironmentVariable("CHEMTEST_EXPECTED_SCALE", "1").toDouble();
#ifdef Q_OS_WIN
        // Windows' own scale, its screen's dots per inch, comes on top of Qt's factor.
        if (QGuiApplication::platformName() == u"windows")
            scale *= GetDpiForSystem() / 96.0;
#endif
        TestForm form;
        form.Load("object F: TTestForm\n  ClientWidth = 300\n  ClientHeight = 120\n"
                  "  Color = clWhite\n"
                  "  object L: TLabel\n    Left = 40\n    Top = 30\n"
                  "    Caption = 'Электронный тест'\n    Font.Height = -29\n"
                  "    Font.Name = 'Times New Roman'\n  end\nend");
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowHandle()->devicePixelRatio(), scale);

        auto* label = form.Get<formlib::TLabel>("L");
        QCOMPARE(label->geometry().topLeft(), QPoint(40, 30));
        QCOMPARE(form.size(), QSize(300, 120));

        // The same label drawn at scale 1 is the yardstick for the text on screen.
        QImage unscaled(label->size(), QImage::Format_RGB32);
        label->render(&unscaled);
        const QImage shown = form.grab().toImage();
        QCOMPARE(shown.size(), (QSizeF(300, 120) * scale).toSize());

        const QRect inkUnscaled = Ink(unscaled);
        const QRect inkShown = Ink(
            shown.copy(QRectF(QPointF(40, 30) * scale, QSizeF(label->size()) * scale).toRect()));
        QVERIFY(!inkUnscaled.isEmpty());
        QVERIFY(std::abs(inkShown.height() - inkUnscaled.height() * scale) <= 2 * scale);
        QVERIFY(std::abs(inkShown.width() - inkUnscaled.width() * scale) <= 3 * scale);
    }
};

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
