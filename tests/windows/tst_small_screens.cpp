// SPDX-License-Identifier: GPL-3.0-or-later
// The real windows on the screen CHEMTEST_EXPECTED_SCREEN names (in Qt's logical pixels, a
// scale factor applied): a window that would not lie whole on the screen at its stored position
// comes up moved just enough to, one that would comes up exactly there, and what a pupil must
// reach ("Начать", "Результат", the test window's close box) is on the screen wherever the
// window can lie whole.
#include "formlib/controls/tbutton.h"
#include "pupil.h"
#include "windows/P_Res.h"
#include "windows/P_Test.h"
#include "windows/P_Titul.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>

namespace {

// Where a window stood: its stored position, or the centring of the test window.
struct Placement {
    formlib::TForm* window;
    QPoint stored;
};

QRect Area()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// On each axis: exactly where it was stored when it fits there, otherwise whole on the screen
// against the edge it went past, or, when larger than the screen, from the screen's start.
void CheckAxis(const char* axis, int at, int length, int stored, int start, int areaLength)
{
    const int end = start + areaLength;
    if (stored >= start && stored + length <= end)
        QVERIFY2(at == stored,
                 qPrintable(QString("%1 %2, stored %3").arg(axis).arg(at).arg(stored)));
    else if (length > areaLength)
        QVERIFY2(at == start,
                 qPrintable(QString("%1 %2, larger than the screen").arg(axis).arg(at)));
    else
        QVERIFY2(at == (stored < start ? start : end - length),
                 qPrintable(QString("%1 %2, stored %3, not just inside the screen")
                                .arg(axis)
                                .arg(at)
                                .arg(stored)));
}

void CheckPlacement(const Placement& p)
{
    QTRY_VERIFY(p.window->frameGeometry().size() != p.window->size());
    const QRect frame = p.window->frameGeometry();
    CheckAxis("left", frame.x(), frame.width(), p.stored.x(), Area().x(), Area().width());
    CheckAxis("top", frame.y(), frame.height(), p.stored.y(), Area().y(), Area().height());
}

void CheckOnScreen(const QWidget* control)
{
    const QRect shown(control->mapToGlobal(QPoint(0, 0)), control->size());
    QVERIFY2(Area().contains(shown), qPrintable(control->objectName()));
}

} // namespace

class TestSmallScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != u"offscreen")
            QSKIP("a screen of a chosen size is offscreen's configuration alone");
        const QStringList expected = qEnvironmentVariable("CHEMTEST_EXPECTED_SCREEN").split(u'x');
        QCOMPARE(expected.size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(),
                 QSize(expected.at(0).toInt(), expected.at(1).toInt()));
        pupil::StartProgram();
    }

    void windowsComeUpWholeOrWhereStored()
    {
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        CheckPlacement({Form1, {235, 138}});
        CheckOnScreen(Form1->Button2);

        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [] {
                // Centred on the whole screen: half of what the frame leaves free on each
                // axis, none where it leaves none.
                const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
                const QSize outer = U_Test->frameGeometry().size();
                CheckPlacement({U_Test,
                                {std::max(0, (screen.width() - outer.width()) / 2),
                                 std::max(0, (screen.height() - outer.height()) / 2)}});
                CheckOnScreen(U_Test->OKBtn);
                const QRect frame = U_Test->frameGeometry();
                // The close box sits at the right end of the title bar, inside the frame.
                if (frame.width() <= Area().width())
                    QVERIFY(Area().contains(QPoint(frame.right() - 2, frame.top() + 2)));
                pupil::WhileModal(
                    U_Res, [] { pupil::Press(Qt::Key_Escape); },
                    [] {
                        CheckPlacement({U_Res, {181, 150}});
                        CheckOnScreen(U_Res->Button1);
                        pupil::Press(Qt::Key_Return);
                    });
            });
    }
};

QTEST_MAIN(TestSmallScreens)
#include "tst_small_screens.moc"
