// SPDX-License-Identifier: GPL-3.0-or-later
// The controls: label sizing and drawing, radio groups, font and colour names, pictures, panel
// bevels and alignment, page controls, Tab stops, and what the screen shows after a change.
#include "formlib/controls/classicpalette.h"
#include "formlib/controls/classicstyle.h"
#include "formlib/controls/graphics.h"
#include "formlib/controls/handlerguard.h"
#include "formlib/controls/tbutton.h"
#include "formlib/controls/timage.h"
#include "formlib/controls/tlabel.h"
#include "formlib/controls/tpagecontrol.h"
#include "formlib/controls/tpanel.h"
#include "formlib/controls/tradiogroup.h"
#include "formlib/controls/ttabsheet.h"
#include "testform.h"

#include <QAccessible>
#include <QBuffer>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <stdexcept>

namespace {

// Gives a picture as the hex text of a Picture.Data property. A break is put in after every 64
// digits; each adds 7 characters, so the next one is due 71 further on. With 130 digits the breaks
// go in at 64 and 135, leaving 2 digits on the last line.
QString JpegPictureData(const QImage& image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    // The data starts with a byte of value 10, as many as the letters of the class name after it,
    // then that name, then the JPEG file. The escape ends before the T, which is no hex digit.
    const QByteArray data = QByteArray("\x0ATJPEGImage") + jpeg;
    QString hex = QString::fromLatin1(data.toHex().toUpper());
    // Spread over lines as a stored definition has it.
    for (qsizetype at = 64; at < hex.size(); at += 71)
        hex.insert(at, "\n      ");
    return hex;
}

// A group of three choices with none chosen, alone on its form.
const char* const threeChoices = "object F: TTestForm\n  object G: TRadioGroup\n    Height = 100\n"
                                 "    Items.Strings = ('a' 'b' 'c')\n  end\nend";

// A system that hides focus marks until a key is pressed, as the base style asks it.
class KeyCuesHidden : public QProxyStyle {
public:
    explicit KeyCuesHidden(QStyle* style) : QProxyStyle(style) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_UnderlineShortcut)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Compares colours channel by channel, because JPEG is lossy and gives back values slightly off
// those saved. A difference of 11 in a channel still passes and 12 does not.
bool Near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 &&
           qAbs(a.blue() - b.blue()) < 12;
}

// A deadline for what the event loop does next, generous for a loaded machine.
constexpr int DeadlineMs = 10000;

// What the screen shows of widget now: its window's backing store, as last painted.
QImage OnScreen(QWidget* widget)
{
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    return widget->screen()
        ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// What its window would show of widget, drawn afresh now.
QImage DrawnAfresh(QWidget* widget)
{
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    return widget->window()
        ->grab(QRect(at, widget->size()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Whether change, made while widget is on the screen, shows there without anything else
// asking for widget to be drawn again. The change must change what a fresh drawing shows.
bool ShowsOnScreen(QWidget* widget, const std::function<void()>& change)
{
    const auto upToDate = [widget] { return OnScreen(widget) == DrawnAfresh(widget); };
    if (!QTest::qWaitForWindowExposed(widget->window()) || !QTest::qWaitFor(upToDate, DeadlineMs))
        return false;
    const QImage before = OnScreen(widget);
    change();
    if (DrawnAfresh(widget) == before) {
        qWarning("the change draws nothing new");
        return false;
    }
    return QTest::qWaitFor(upToDate, DeadlineMs);
}

int Grey(const QImage& image, QPoint at)
{
    return qGray(image.pixel(at));
}

// A style of another platform's taste: buttons that take the focus by Tab only, tab strips
// without scroll arrows whose captions are cut short where the tabs do not fit.
class OtherPlatformStyle : public QProxyStyle {
public:
    OtherPlatformStyle() : QProxyStyle(QStyleFactory::create("Windows")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        switch (hint) {
        case SH_Button_FocusPolicy:
            return Qt::TabFocus;
        case SH_TabBar_PreferNoArrows:
            return true;
        case SH_TabBar_ElideMode:
            return Qt::ElideRight;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    }
};

} // namespace

// The pixel figures are of one device pixel to the logical one; Windows at 144 dpi draws 1.5.
#define SkipAboveOneDevicePixel()                                                                  \
    do {                                                                                           \
        if (qApp->devicePixelRatio() != 1.0)                                                       \
            QSKIP("the figures are for one device pixel to the logical one");                      \
    } while (false)

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void focusedButtonFramed();
    void focusMarkWithoutKey();
    void handlerErrorLogged_data();
    void handlerErrorLogged();
    void tabSpacing();
    void labelAutoSizeFollowsCaption();
    void labelFixedBox_data();
    void labelFixedBox();
    void labelIsPlainText();
    void labelTextFromTopLeftCorner();
    void labelSizeFollowsItsSettings();
    void labelFollowsNewFont();
    void labelMadeTransparent();
    void labelShowsDisabled();
    void radioGroupItemIndex();
    void radioChoiceIsTabStopOnlyWhileChosen();
    void focusedChoiceChosenBecomesTabStop_data();
    void focusedChoiceChosenBecomesTabStop();
    void clearedFocusedChoiceHandsFocusToGroup();
    void choicePressedNotClickedIsNoTabStop();
    void choiceClickedFromCodeTakesFocus();
    void focusedChoiceShowsFocus();
    void unchosenChoiceHandsFocusToGroup();
    void clearingFocusedChoiceMovesFocusToGroup();
    void hiddenWindowGivesFocusBackToChosenChoice();
    void indexPastChoicesClears();
    void newItemsReplaceOld();
    void arrowsOnOneChoice();
    void keysGroupDoesNotUseGoOn();
    void arrowsChoose_data();
    void arrowsChoose();
    void radioItemsInOneColumn();
    void radioItemsFollowSizeAndFont();
    void fontMapping_data();
    void fontMapping();
    void namedColors_data();
    void namedColors();
    void classicPalette_data();
    void classicPalette();
    void integerColors_data();
    void integerColors();
    void jpegPicture();
    void newPictureShows();
    void panelBevels_data();
    void panelBevels();
    void panelHidesWhatLiesUnder();
    void panelChangesShow();
    void panelCaptionInFontColor();
    void panelAlignsChildren();
    void panelAlignsTopAndBottomBeforeSides();
    void pageControl();
    void pageHoldsAlignedChildren();
    void clickedTabTakesFocus();
    void tabStops_data();
    void tabStops();
    void classicWhateverThePlatformStyle();
    void unfocusedButtonBevelToItsEdges();
};

void TestControls::labelAutoSizeFollowsCaption()
{
    TestForm form;
    // The stored 5 by 5 box is too small for the text on purpose: the label has to replace it with
    // its own size on loading.
    form.Load("object F: TTestForm\n  Font.Height = -13\n"
              "  object L: TLabel\n    Left = 8\n    Top = 8\n    Width = 5\n    Height = 5\n"
              "    Caption = 'x'\n  end\nend");
    auto* label = form.Get<formlib::TLabel>("L");
    // The expected sizes are measured with the label's own font, so the test does not depend on
    // which fonts the machine has.
    const QFontMetrics metrics(label->font());
    QCOMPARE(label->size(), QSize(metrics.horizontalAdvance("x"), metrics.height()));
    // The captions make the label grow, then shrink, then go empty. The empty one gives a width of
    // 0 but keeps the height of a line.
    for (const QString caption : {"A much longer caption than before", "ab", ""}) {
        label->SetCaption(caption);
        QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(caption), metrics.height()));
        QVERIFY(!label->wordWrap());
    }
    // Changes of size leave the top left corner where it was stored.
    QCOMPARE(label->pos(), QPoint(8, 8));
}

// The stored box is kept when AutoSize is off or WordWrap is on. The rows cover each condition
// alone and then the two together; labelAutoSizeFollowsCaption covers the remaining case.
void TestControls::labelFixedBox_data()
{
    QTest::addColumn<QString>("autoSize");
    QTest::addColumn<QString>("wordWrap");
    QTest::newRow("no auto size") << "False"
                                  << "False";
    QTest::newRow("word wrap") << "True"
                               << "True";
    QTest::newRow("both") << "False"
                          << "True";
}

void TestControls::labelFixedBox()
{
    QFETCH(QString, autoSize);
    QFETCH(QString, wordWrap);
    TestForm form;
    form.Load(QString("object F: TTestForm\n  object L: TLabel\n    Width = 60\n    Height = 40\n"
                      "    AutoSize = %1\n    WordWrap = %2\n    Caption = 'short'\n  end\nend")
                  .arg(autoSize, wordWrap));
    auto* label = form.Get<formlib::TLabel>("L");
    QCOMPARE(label->size(), QSize(60, 40));
    label->SetCaption("several words that cannot fit on one line of sixty pixels");
    QCOMPARE(label->size(), QSize(60, 40));
    // This holds for the first row too, whose WordWrap is False: a label with a fixed box breaks
    // its lines either way.
    QVERIFY(label->wordWrap());
}

void TestControls::labelIsPlainText()
{
    TestForm form;
    const QString caption = "<b>bold</b>  two  spaces &amp;";
    form.Load("object F: TTestForm\n  object L: TLabel\n    Caption = '" + caption +
              "'\n  end\nend");
    auto* label = form.Get<formlib::TLabel>("L");
    QCOMPARE(label->Caption(), caption);
    // Sized by the raw characters: markup is not interpreted, spaces are not collapsed.
    QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(caption));
    // A screen reader hears the characters as they stand too.
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), caption);
}

// A box taller than its text shows the text in its top rows.
void TestControls::labelTextFromTopLeftCorner()
{
    SkipAboveOneDevicePixel();
    TestForm form;
    form.Load("object F: TTestForm\n  Color = clWhite\n  Font.Height = -13\n"
              "  object L: TLabel\n    Width = 100\n    Height = 60\n    AutoSize = False\n"
              "    Caption = 'xx'\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage drawn = DrawnAfresh(form.Get<formlib::TLabel>("L"));
    int lowestInk = -1;
    int leftmostInk = drawn.width();
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (Grey(drawn, QPoint(x, y)) < 128) {
                lowestInk = y;
                leftmostInk = qMin(leftmostInk, x);
            }
        }
    }
    QVERIFY2(lowestInk >= 0, "the caption is not drawn");
    QVERIFY2(lowestInk < 16, qPrintable(QString("ink down to row %1 of 60").arg(lowestInk)));
    QVERIFY2(leftmostInk < 3, qPrintable(QString("ink from column %1").arg(leftmostInk)));
}

// AutoSize and WordWrap changed on a loaded label: the one-line label takes its text's size,
// the box keeps its own and wraps.
void TestControls::labelSizeFollowsItsSettings()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Font.Height = -13\n  object L: TLabel\n    Width = 300\n"
              "    Height = 40\n    AutoSize = False\n    Caption = 'short'\n  end\nend");
    auto* label = form.Get<formlib::TLabel>("L");
    const QFontMetrics metrics(label->font());
    const QSize oneLine(metrics.horizontalAdvance("short"), metrics.height());
    QCOMPARE(label->size(), QSize(300, 40));
    label->SetAutoSize(true);
    QCOMPARE(label->size(), oneLine);
    QVERIFY(!label->wordWrap());
    label->resize(300, 40);
    label->SetWordWrap(true);
    QCOMPARE(label->size(), QSize(300, 40));
    QVERIFY(label->wordWrap());
    label->SetWordWrap(false);
    QCOMPARE(label->size(), oneLine);
    QVERIFY(!label->wordWrap());
    label->SetAutoSize(false);
    label->resize(300, 40);
    label->SetCaption("several words");
    QCOMPARE(label->size(), QSize(300, 40));
    QVERIFY(label->wordWrap());
}

// An auto-sized label given another font afterwards takes the size of its text in that font.
void TestControls::labelFollowsNewFont()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Font.Height = -11\n  object L: TLabel\n"
              "    Caption = 'Some words'\n  end\nend");
    auto* label = form.Get<formlib::TLabel>("L");
    QFont bigger = label->font();
    bigger.setPixelSize(24);
    label->setFont(bigger);
    const QFontMetrics metrics(bigger);
    QCOMPARE(label->size(), QSize(metrics.horizontalAdvance("Some words"), metrics.height()));
    QVERIFY(label->height() > 20);
}

// Made transparent after loading, a label with a colour of its own lets its parent show.
void TestControls::labelMadeTransparent()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Color = clWhite\n  object L: TLabel\n    Left = 10\n"
              "    Top = 10\n    Width = 40\n    Height = 20\n    AutoSize = False\n"
              "    Caption = ''\n    Color = clYellow\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* label = form.Get<formlib::TLabel>("L");
    QCOMPARE(DrawnAfresh(label).pixelColor(20, 10), QColor(255, 255, 0));
    label->SetTransparent(true);
    QCOMPARE(DrawnAfresh(label).pixelColor(20, 10), QColor(255, 255, 255));
}

// Disabled while shown, a label turns grey on the screen.
void TestControls::labelShowsDisabled()
{
    TestForm form;
    form.setPalette(formlib::ClassicPalette());
    form.Load("object F: TTestForm\n  object L: TLabel\n    Width = 80\n    Height = 20\n"
              "    AutoSize = False\n    Caption = 'Greyed'\n  end\nend");
    form.Show();
    auto* label = form.Get<formlib::TLabel>("L");
    QVERIFY(ShowsOnScreen(label, [label] { label->setEnabled(false); }));
}

void TestControls::radioGroupItemIndex()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object G: TRadioGroup\n    Height = 100\n"
              "    Items.Strings = (\n      'a'\n      'b'\n      'c')\n  end\nend");
    auto* group = form.Get<formlib::TRadioGroup>("G");
    QCOMPARE(group->ItemCount(), 3);
    QCOMPARE(group->Items(), QStringList({"a", "b", "c"}));
    // With no ItemIndex stored, nothing is chosen, which is -1 and not the first item.
    QCOMPARE(group->ItemIndex(), -1);
    group->SetItemIndex(2);
    QCOMPARE(group->ItemIndex(), 2);
    QVERIFY(group->ItemButton(2)->isChecked());
    // Qt does not let the checked button of an exclusive set be unchecked on its own, so clearing
    // has to get round that rule and then restore it. The buttons are checked as well as the
    // index, as the two could disagree.
    group->SetItemIndex(-1);
    QCOMPARE(group->ItemIndex(), -1);
    for (int i = 0; i < group->ItemCount(); ++i)
        QVERIFY(!group->ItemButton(i)->isChecked());
    // Still exclusive afterwards.
    group->SetItemIndex(0);
    group->SetItemIndex(1);
    QCOMPARE(group->ItemIndex(), 1);
    QVERIFY(!group->ItemButton(0)->isChecked());
    // The index just past the last choice gives null, so callers can ask without checking the
    // range first.
    QCOMPARE(group->ItemButton(3), nullptr);
}

void TestControls::radioChoiceIsTabStopOnlyWhileChosen()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object G: TRadioGroup\n    Height = 100\n"
              "    ItemIndex = 1\n    Items.Strings = ('a' 'b' 'c')\n  end\nend");
    auto* group = form.Get<formlib::TRadioGroup>("G");
    // Lists the indexes of the choices Tab can stop on. Focus policies are bit masks, and
    // StrongFocus contains TabFocus, so the bit is tested and not the whole value.
    const auto tabStops = [group] {
        QList<int> stops;
        for (int i = 0; i < group->ItemCount(); ++i) {
            if (group->ItemButton(i)->focusPolicy() & Qt::TabFocus)
                stops << i;
        }
        return stops;
    };
    QCOMPARE(tabStops(), QList<int>{1});
    // Moving the choice must take the Tab stop from the old button as well as give it to the new
    // one, or Tab would stop twice in the group.
    group->SetItemIndex(2);
    QCOMPARE(tabStops(), QList<int>{2});
    group->SetItemIndex(-1);
    // With nothing chosen there is no stop left, and arrowsEnterGroupWithNothingChosen checks how
    // the keyboard then gets to the choices.
    QCOMPARE(tabStops(), QList<int>{});
    // The group can hold the focus, but Tab never stops on it.
    QCOMPARE(group->focusPolicy(), Qt::ClickFocus);
}

// A choice chosen while it has the focus (as a mouse press gives it: an unchosen choice takes
// the focus no other way), by the space bar or a click, is the Tab stop from then on, whether
// another choice was chosen before or none was.
void TestControls::focusedChoiceChosenBecomesTabStop_data()
{
    // This is the index chosen beforehand: -1 for none, 0 for the first. Both differ from the
    // choice at index 2 that the test then picks.
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("bySpace");
    QTest::newRow("space, nothing chosen before") << -1 << true;
    QTest::newRow("space, another chosen before") << 0 << true;
    QTest::newRow("click, nothing chosen before") << -1 << false;
    QTest::newRow("click, another chosen before") << 0 << false;
}

void TestControls::focusedChoiceChosenBecomesTabStop()
{
    QFETCH(int, before);
    QFETCH(bool, bySpace);
    TestForm form;
    form.Load(threeChoices);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* group = form.Get<formlib::TRadioGroup>("G");
    group->SetItemIndex(before);
    QRadioButton* const choice = group->ItemButton(2);
    choice->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), choice);
    if (bySpace)
        QTest::keyClick(choice, Qt::Key_Space);
    else
        choice->click();
    QCOMPARE(group->ItemIndex(), 2);
    for (int i = 0; i < group->ItemCount(); ++i)
        QCOMPARE(bool(group->ItemButton(i)->focusPolicy() & Qt::TabFocus), i == 2);
}

// A choice that had the focus when its group was cleared hands it to its group, so that the
// focus is never on a choice that is not chosen; Tab still stops on no choice of the group.
void TestControls::clearedFocusedChoiceHandsFocusToGroup()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object Before: TButton\n    Width = 75\n    Height = 25\n"
              "  end\n  object G: TRadioGroup\n    Top = 30\n    Height = 100\n"
              "    Items.Strings = ('a' 'b')\n  end\n  object After: TButton\n    Top = 140\n"
              "    Width = 75\n    Height = 25\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* group = form.Get<formlib::TRadioGroup>("G");
    group->SetItemIndex(0);
    group->ItemButton(0)->setFocus();
    form.hide();
    group->SetItemIndex(-1);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), group);
    const QList<QWidget*> stops{form.Get<QWidget>("After"), form.Get<QWidget>("Before")};
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QVERIFY2(stops.contains(QApplication::focusWidget()),
                     qPrintable(QString("Tab stopped on %1")
                                    .arg(QApplication::focusWidget()->metaObject()->className())));
        }
    }
}

// A choice pressed by the mouse and let go outside it is not chosen: it holds the focus for the
// moment, but Tab still stops on the chosen choice alone.
void TestControls::choicePressedNotClickedIsNoTabStop()
{
    TestForm form;
    form.Load(threeChoices);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* group = form.Get<formlib::TRadioGroup>("G");
    group->SetItemIndex(0);
    QRadioButton* const pressed = group->ItemButton(2);
    QTest::mousePress(pressed, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(QApplication::focusWidget(), pressed);
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, QPoint(5, -20));
    QCOMPARE(group->ItemIndex(), 0);
    for (int i = 0; i < group->ItemCount(); ++i)
        QCOMPARE(bool(group->ItemButton(i)->focusPolicy() & Qt::TabFocus), i == 0);
}

// A choice clicked by the program, not the pupil, takes the focus with the choice.
void TestControls::choiceClickedFromCodeTakesFocus()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object B: TButton\n    Top = 120\n    Width = 75\n"
              "    Height = 25\n  end\n  object G: TRadioGroup\n    Height = 100\n"
              "    Items.Strings = ('a' 'b' 'c')\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Get<formlib::TButton>("B")->setFocus();
    auto* group = form.Get<formlib::TRadioGroup>("G");
    group->ItemButton(1)->click();
    QCOMPARE(group->ItemIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), group->ItemButton(1));
}

// The chosen choice shows its focus mark on the screen as soon as Tab brings the focus to it.
void TestControls::focusedChoiceShowsFocus()
{
    SkipAboveOneDevicePixel();
    TestForm form;
    form.Load("object F: TTestForm\n  object B: TButton\n    Top = 120\n    Width = 75\n"
              "    Height = 25\n  end\n  object G: TRadioGroup\n    Height = 100\n"
              "    ItemIndex = 1\n    Items.Strings = ('a' 'b' 'c')\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Get<formlib::TButton>("B")->setFocus();
    QRadioButton* const chosen = form.Get<formlib::TRadioGroup>("G")->ItemButton(1);
    QVERIFY(
        ShowsOnScreen(chosen, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }));
    QCOMPARE(QApplication::focusWidget(), chosen);
}

// A choice that is not chosen hands the focus that comes to it other than by the mouse to its
// group.
void TestControls::unchosenChoiceHandsFocusToGroup()
{
    TestForm form;
    form.Load(threeChoices);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* group = form.Get<formlib::TRadioGroup>("G");
    group->SetItemIndex(0);
    group->ItemButton(2)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), group);
    group->ItemButton(0)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), group->ItemButton(0));
}

// Cleared while its chosen choice has the focus, a shown group takes the focus itself.
void TestControls::clearingFocusedChoiceMovesFocusToGroup()
{
    TestForm form;
    form.Load(threeChoices);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* group = form.Get<formlib::TRadioGroup>("G");
    group->SetItemIndex(1);
    group->ItemButton(1)->setFocus();
    group->SetItemIndex(-1);
    QCOMPARE(QApplication::focusWidget(), group);
}

// A window that Qt moved the focus in while it was hidden gives it back to the chosen choice
// that had it.
void TestControls::hiddenWindowGivesFocusBackToChosenChoice()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object B: TButton\n    Top = 120\n    Width = 75\n"
              "    Height = 25\n  end\n  object G: TRadioGroup\n    Height = 100\n"
              "    ItemIndex = 1\n    Items.Strings = ('a' 'b' 'c')\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QRadioButton* const chosen = form.Get<formlib::TRadioGroup>("G")->ItemButton(1);
    chosen->setFocus();
    form.Hide();
    // What a window manager may do just after the form was hidden; Qt then moves the focus.
    QApplication::setActiveWindow(&form);
    QApplication::setActiveWindow(nullptr);
    QVERIFY(form.focusWidget() != chosen);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), chosen, DeadlineMs);
}

void TestControls::indexPastChoicesClears()
{
    TestForm form;
    form.Load(threeChoices);
    auto* group = form.Get<formlib::TRadioGroup>("G");
    group->SetItemIndex(1);
    group->SetItemIndex(3);
    QCOMPARE(group->ItemIndex(), -1);
}

// Items given to a shown group take the place of the old ones, shown at once, with the old
// choice gone.
void TestControls::newItemsReplaceOld()
{
    TestForm form;
    form.Load(threeChoices);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* group = form.Get<formlib::TRadioGroup>("G");
    group->SetItemIndex(2);
    group->SetItems({"x", "y"});
    QCOMPARE(group->Items(), QStringList({"x", "y"}));
    QCOMPARE(group->ItemIndex(), -1);
    const QList<QRadioButton*> shown = group->findChildren<QRadioButton*>();
    QCOMPARE(shown.size(), 2);
    for (const QRadioButton* choice : shown)
        QVERIFY(choice->isVisible());
    group->SetItemIndex(1);
    QCOMPARE(group->ItemIndex(), 1);
}

// With a single choice, an arrow chooses it; the choice stays chosen on further arrows.
void TestControls::arrowsOnOneChoice()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object G: TRadioGroup\n    Height = 100\n"
              "    Items.Strings = ('only')\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* group = form.Get<formlib::TRadioGroup>("G");
    group->setFocus();
    QTest::keyClick(group, Qt::Key_Down);
    QCOMPARE(group->ItemIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), group->ItemButton(0));
    QTest::keyClick(group->ItemButton(0), Qt::Key_Up);
    QCOMPARE(group->ItemIndex(), 0);
}

// A key the group has no use for goes on to what holds it (the scrolling area of a form, say).
void TestControls::keysGroupDoesNotUseGoOn()
{
    class KeysSeen : public QObject {
    public:
        QList<int> keys;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                keys << static_cast<QKeyEvent*>(event)->key();
            return false;
        }
    };
    TestForm form;
    form.Load("object F: TTestForm\n  object P: TPanel\n    Width = 200\n    Height = 150\n"
              "    object G: TRadioGroup\n      Height = 100\n      Items.Strings = ('a' 'b')\n"
              "    end\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    KeysSeen holder;
    form.Get<formlib::TPanel>("P")->installEventFilter(&holder);
    auto* group = form.Get<formlib::TRadioGroup>("G");
    group->setFocus();
    QTest::keyClick(group, Qt::Key_PageDown);
    QCOMPARE(holder.keys, QList<int>{Qt::Key_PageDown});
}

void TestControls::arrowsChoose_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expected");
    const Qt::KeyboardModifiers plain;
    QTest::newRow("none, down") << -1 << int(Qt::Key_Down) << plain << 0;
    QTest::newRow("none, right") << -1 << int(Qt::Key_Right) << plain << 0;
    QTest::newRow("none, up") << -1 << int(Qt::Key_Up) << plain << 2;
    QTest::newRow("none, left") << -1 << int(Qt::Key_Left) << plain << 2;
    QTest::newRow("none, keypad down")
        << -1 << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0;
    QTest::newRow("none, ctrl+down stays")
        << -1 << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier) << -1;
    QTest::newRow("none, other key stays") << -1 << int(Qt::Key_A) << plain << -1;
    QTest::newRow("first, down") << 0 << int(Qt::Key_Down) << plain << 1;
    QTest::newRow("middle, right") << 1 << int(Qt::Key_Right) << plain << 2;
    QTest::newRow("middle, left") << 1 << int(Qt::Key_Left) << plain << 0;
    QTest::newRow("middle, up") << 1 << int(Qt::Key_Up) << plain << 0;
    QTest::newRow("last, down round") << 2 << int(Qt::Key_Down) << plain << 0;
    QTest::newRow("last, right round") << 2 << int(Qt::Key_Right) << plain << 0;
    QTest::newRow("first, up round") << 0 << int(Qt::Key_Up) << plain << 2;
    QTest::newRow("first, left round") << 0 << int(Qt::Key_Left) << plain << 2;
}

// The arrows follow one rule on the group (nothing chosen) and on its chosen choice: Down and
// Right choose the next choice, Up and Left the previous one, round the ends, and the focus goes
// to the choice chosen.
void TestControls::arrowsChoose()
{
    QFETCH(int, chosen);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expected);
    TestForm form;
    form.Load(threeChoices);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* group = form.Get<formlib::TRadioGroup>("G");
    group->SetItemIndex(chosen);
    QWidget* const start = chosen < 0 ? static_cast<QWidget*>(group) : group->ItemButton(chosen);
    start->setFocus();
    QTest::keyClick(start, Qt::Key(key), modifiers);
    QCOMPARE(group->ItemIndex(), expected);
    QWidget* const focused =
        expected < 0 ? static_cast<QWidget*>(group) : group->ItemButton(expected);
    QCOMPARE(QApplication::focusWidget(), focused);
}

void TestControls::radioItemsInOneColumn()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object G: TRadioGroup\n    Width = 120\n    Height = 120\n"
              "    Items.Strings = ('a' 'b' 'c' 'd')\n  end\nend");
    auto* group = form.Get<formlib::TRadioGroup>("G");
    // Each button is compared with the one above. QRect's bottom() is the last row inside the
    // rectangle: a button at y 20 and 25 high has bottom() 44, so the next must start at 45, with
    // no gap and no overlap.
    for (int i = 1; i < group->ItemCount(); ++i) {
        const QRect above = group->ItemButton(i - 1)->geometry();
        const QRect below = group->ItemButton(i)->geometry();
        QCOMPARE(below.x(), above.x());
        QCOMPARE(below.top(), above.bottom() + 1);
    }
    QVERIFY(group->ItemButton(0)->y() > 0);
    // All four choices have to fit in the stored height, so the last must end inside the group.
    QVERIFY(group->ItemButton(3)->geometry().bottom() < group->height());
}

// The choices take x 8 and the group's width less 10; the rows share the room below the caption,
// the pixel rows left over split above and below them. A new size arranges them anew, and so
// does a new font at once, shown or not.
void TestControls::radioItemsFollowSizeAndFont()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Font.Height = -11\n  object G: TRadioGroup\n"
              "    Width = 120\n    Height = 100\n    Caption = 'Group'\n"
              "    Items.Strings = ('a' 'b' 'c')\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* group = form.Get<formlib::TRadioGroup>("G");
    // A room of 3 rows of k pixels and 2 more: one above the rows, one below.
    const int room = group->contentsRect().height();
    group->resize(140, group->height() + (2 - room % 3 + 3) % 3);
    const QRect area = group->contentsRect();
    QCOMPARE(area.height() % 3, 2);
    const int row = area.height() / 3;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(group->ItemButton(i)->geometry(), QRect(8, area.top() + 1 + i * row, 130, row));
    const int firstTop = group->ItemButton(0)->y();
    // Hidden, the group hears of no resize until it is shown again: the font alone moves them.
    form.hide();
    QFont bigger = group->font();
    bigger.setPixelSize(30);
    group->setFont(bigger);
    QVERIFY(group->contentsRect().top() > area.top());
    QVERIFY(group->ItemButton(0)->y() >= group->contentsRect().top());
    QVERIFY(group->ItemButton(0)->y() > firstTop);
    QVERIFY(group->ItemButton(2)->geometry().bottom() <= group->contentsRect().bottom());
}

void TestControls::fontMapping_data()
{
    QTest::addColumn<QString>("classic");
    QTest::addColumn<QString>("family");
    QTest::newRow("sans") << "MS Sans Serif"
                          << "Liberation Sans";
    QTest::newRow("serif") << "Times New Roman"
                           << "Liberation Serif";
    QTest::newRow("other case") << "ms sans serif"
                                << "Liberation Sans";
    // A family without a mapping comes back as it was given.
    QTest::newRow("unmapped") << "DejaVu Sans"
                              << "DejaVu Sans";
}

void TestControls::fontMapping()
{
    QFETCH(QString, classic);
    QFETCH(QString, family);
    QCOMPARE(formlib::MappedFontFamily(classic), family);
}

void TestControls::namedColors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("color");
    QTest::newRow("red") << "clRed" << QColor(255, 0, 0);
    QTest::newRow("purple") << "clPurple" << QColor(128, 0, 128);
    QTest::newRow("blue") << "clBlue" << QColor(0, 0, 255);
    QTest::newRow("navy") << "clNavy" << QColor(0, 0, 128);
    QTest::newRow("black") << "clBlack" << QColor(0, 0, 0);
    QTest::newRow("white") << "clWhite" << QColor(255, 255, 255);
    QTest::newRow("green") << "clGreen" << QColor(0, 128, 0);
    QTest::newRow("maroon") << "clMaroon" << QColor(128, 0, 0);
    QTest::newRow("yellow") << "clYellow" << QColor(255, 255, 0);
    QTest::newRow("grey") << "clGray" << QColor(128, 128, 128);
    QTest::newRow("silver") << "clSilver" << QColor(192, 192, 192);
    QTest::newRow("lime") << "clLime" << QColor(0, 255, 0);
    QTest::newRow("any case, fixed") << "CLMAROON" << QColor(128, 0, 0);
    // The system colours are fixed too, whatever palette the application has.
    QTest::newRow("button face") << "clBtnFace" << QColor(240, 240, 240);
    QTest::newRow("window text") << "clWindowText" << QColor(0, 0, 0);
    QTest::newRow("window") << "clWindow" << QColor(255, 255, 255);
    QTest::newRow("scroll bar") << "clScrollBar" << QColor(200, 200, 200);
    QTest::newRow("menu") << "clMenu" << QColor(240, 240, 240);
    QTest::newRow("menu text") << "clMenuText" << QColor(0, 0, 0);
    QTest::newRow("highlight") << "clHighlight" << QColor(0, 120, 215);
    QTest::newRow("highlight text") << "clHighlightText" << QColor(255, 255, 255);
    QTest::newRow("button shadow") << "clBtnShadow" << QColor(160, 160, 160);
    QTest::newRow("grey text") << "clGrayText" << QColor(109, 109, 109);
    QTest::newRow("button text") << "clBtnText" << QColor(0, 0, 0);
    QTest::newRow("button highlight") << "clBtnHighlight" << QColor(255, 255, 255);
    QTest::newRow("dark 3D shadow") << "cl3DDkShadow" << QColor(105, 105, 105);
    QTest::newRow("3D light") << "cl3DLight" << QColor(227, 227, 227);
    QTest::newRow("tip text") << "clInfoText" << QColor(0, 0, 0);
    QTest::newRow("tip background") << "clInfoBk" << QColor(255, 255, 225);
    QTest::newRow("hot light") << "clHotLight" << QColor(0, 102, 204);
    QTest::newRow("any case") << "CLBTNSHADOW" << QColor(160, 160, 160);
    QTest::newRow("unknown") << "clNoSuchColour" << QColor();
}

void TestControls::namedColors()
{
    QFETCH(QString, name);
    QFETCH(QColor, color);
    // The application's palette is swapped for a dark blue one during the lookup, to show that the
    // system colours do not come from it. It is put back before the comparison, since a failing
    // QCOMPARE leaves the function and the later tests would run with the wrong palette.
    const QPalette platform = QApplication::palette();
    QApplication::setPalette(QPalette(Qt::darkBlue));
    const std::optional<QColor> named = formlib::NamedColor(name);
    QApplication::setPalette(platform);
    QCOMPARE(named, color.isValid() ? std::optional<QColor>(color) : std::nullopt);
}

// The palette the application gets: every role from the classic system colours, text greyed
// where disabled.
void TestControls::classicPalette_data()
{
    QTest::addColumn<QPalette::ColorGroup>("group");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<QColor>("color");
    const QColor face(240, 240, 240), white(255, 255, 255), black(0, 0, 0);
    const QColor shadow(160, 160, 160), grey(109, 109, 109), hot(0, 102, 204);
    const struct {
        const char* name;
        QPalette::ColorRole role;
        QColor color;
    } rows[] = {
        {"window", QPalette::Window, face},
        {"window text", QPalette::WindowText, black},
        {"base", QPalette::Base, white},
        {"alternate base", QPalette::AlternateBase, face},
        {"text", QPalette::Text, black},
        {"button", QPalette::Button, face},
        {"button text", QPalette::ButtonText, black},
        {"bright text", QPalette::BrightText, white},
        {"light", QPalette::Light, white},
        {"midlight", QPalette::Midlight, QColor(227, 227, 227)},
        {"mid", QPalette::Mid, shadow},
        {"dark", QPalette::Dark, shadow},
        {"shadow", QPalette::Shadow, QColor(105, 105, 105)},
        {"highlight", QPalette::Highlight, QColor(0, 120, 215)},
        {"highlighted text", QPalette::HighlightedText, white},
        {"tip base", QPalette::ToolTipBase, QColor(255, 255, 225)},
        {"tip text", QPalette::ToolTipText, black},
        {"placeholder", QPalette::PlaceholderText, grey},
        {"link", QPalette::Link, hot},
        {"visited link", QPalette::LinkVisited, hot},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << QPalette::Active << row.role << row.color;
    QTest::newRow("disabled window text") << QPalette::Disabled << QPalette::WindowText << grey;
    QTest::newRow("disabled text") << QPalette::Disabled << QPalette::Text << grey;
    QTest::newRow("disabled button text") << QPalette::Disabled << QPalette::ButtonText << grey;
    QTest::newRow("disabled button") << QPalette::Disabled << QPalette::Button << face;
    QTest::newRow("inactive window") << QPalette::Inactive << QPalette::Window << face;
}

void TestControls::classicPalette()
{
    QFETCH(QPalette::ColorGroup, group);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, color);
    QCOMPARE(formlib::ClassicPalette().color(group, role), color);
}

void TestControls::integerColors_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("color");
    QTest::newRow("red is the low byte") << 0x0000FF << QColor(255, 0, 0);
    QTest::newRow("green") << 0x008000 << QColor(0, 128, 0);
    QTest::newRow("blue is the high byte") << 0xFF0000 << QColor(0, 0, 255);
    // The bytes are taken from the low end up: 0x56 is red, 0x34 green and 0x12 blue.
    QTest::newRow("mixed") << 0x123456 << QColor(0x56, 0x34, 0x12);
}

void TestControls::integerColors()
{
    QFETCH(int, value);
    QFETCH(QColor, color);
    QCOMPARE(formlib::ColorFromInteger(value), color);
}

void TestControls::jpegPicture()
{
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    TestForm form;
    form.Load("object F: TTestForm\n  Color = clWhite\n  object I: TImage\n    Width = 30\n"
              "    Height = 20\n    Picture.Data = {\n      " +
              JpegPictureData(image) + "}\n  end\nend");
    auto* picture = form.Get<formlib::TImage>("I");
    QCOMPARE(picture->Picture().size(), QSize(12, 8));
    const QImage shown = picture->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    QCOMPARE(shown.size(), (QSizeF(30, 20) * ratio).toSize());
    // Drawn unscaled from the corner: the picture's colour inside it, none outside.
    const auto at = [&](int x, int y) {
        return shown.pixelColor((QPointF(x, y) * ratio).toPoint());
    };
    QVERIFY(Near(at(0, 0), QColor(200, 30, 40)));
    QVERIFY(Near(at(10, 6), QColor(200, 30, 40)));
    QVERIFY(!Near(at(20, 15), QColor(200, 30, 40)));
    QVERIFY(!Near(at(13, 3), QColor(200, 30, 40)));
}

// A picture given to a shown image shows at once.
void TestControls::newPictureShows()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object I: TImage\n    Width = 30\n    Height = 20\n"
              "  end\nend");
    form.Show();
    auto* image = form.Get<formlib::TImage>("I");
    QPixmap blue(30, 20);
    blue.fill(QColor(0, 0, 255));
    QVERIFY(ShowsOnScreen(image, [&] { image->SetPicture(blue); }));
    QCOMPARE(OnScreen(image).pixelColor(15, 10), QColor(0, 0, 255));
}

// A 40 x 30 panel's bevels in the classic colours: light (255) where the light falls, dark
// (160) in the shade, the face (240) between and inside them; the border lies between the
// outer and the inner bevel.
void TestControls::panelBevels_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<int>>("greys");
    const QList<QPoint> corners{{0, 0}, {1, 1}, {38, 28}, {39, 29}};
    QTest::newRow("raised") << "" << corners << QList<int>{255, 240, 240, 160};
    QTest::newRow("lowered") << "BevelOuter = bvLowered\n"
                             << corners << QList<int>{160, 240, 240, 255};
    QTest::newRow("none") << "BevelOuter = bvNone\n" << corners << QList<int>{240, 240, 240, 240};
    QTest::newRow("raised, border 2, lowered")
        << "BorderWidth = 2\n    BevelInner = bvLowered\n"
        << QList<QPoint>{{0, 0},   {1, 1},   {2, 2},  {3, 3},  {4, 4},   {35, 25}, {36, 26},
                         {37, 27}, {39, 29}, {2, 15}, {3, 15}, {4, 15},  {35, 15}, {36, 15},
                         {37, 15}, {20, 2},  {20, 3}, {20, 4}, {20, 25}, {20, 26}, {20, 27}}
        << QList<int>{255, 240, 240, 160, 240, 240, 255, 240, 160, 240, 160,
                      240, 240, 255, 240, 240, 160, 240, 240, 255, 240};
}

void TestControls::panelBevels()
{
    SkipAboveOneDevicePixel();
    QFETCH(QString, settings);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<int>, greys);
    TestForm form;
    form.setPalette(formlib::ClassicPalette());
    form.Load("object F: TTestForm\n  object P: TPanel\n    Width = 40\n    Height = 30\n"
              "    Caption = ''\n    " +
              settings + "  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage drawn = DrawnAfresh(form.Get<formlib::TPanel>("P"));
    for (int i = 0; i < points.size(); ++i) {
        QVERIFY2(Grey(drawn, points[i]) == greys[i], qPrintable(QString("at %1, %2: %3, not %4")
                                                                    .arg(points[i].x())
                                                                    .arg(points[i].y())
                                                                    .arg(Grey(drawn, points[i]))
                                                                    .arg(greys[i])));
    }
}

// A panel laid over a picture hides the part of it that it covers.
void TestControls::panelHidesWhatLiesUnder()
{
    QImage red(50, 50, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    TestForm form;
    form.Load("object F: TTestForm\n  Color = clWhite\n  object I: TImage\n    Width = 50\n"
              "    Height = 50\n    Picture.Data = {\n      " +
              JpegPictureData(red) +
              "}\n  end\n  object P: TPanel\n    Left = 10\n    Top = 10\n    Width = 20\n"
              "    Height = 20\n    BevelOuter = bvNone\n    Caption = ''\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage drawn = DrawnAfresh(&form);
    QVERIFY(Near(drawn.pixelColor(5, 5), QColor(255, 0, 0)));
    QCOMPARE(drawn.pixelColor(20, 20), QColor(255, 255, 255));
}

// A caption or a bevel changed on a shown panel shows at once.
void TestControls::panelChangesShow()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object P: TPanel\n    Width = 120\n    Height = 40\n"
              "    Caption = 'Before'\n  end\nend");
    form.Show();
    auto* panel = form.Get<formlib::TPanel>("P");
    QVERIFY(ShowsOnScreen(panel, [panel] { panel->SetCaption("After"); }));
    QVERIFY(ShowsOnScreen(panel, [panel] { panel->SetBevelOuter(formlib::TBevelCut::bvLowered); }));
}

// A panel's caption is drawn in its font's colour, in the middle of the panel.
void TestControls::panelCaptionInFontColor()
{
    TestForm form;
    form.Load("object F: TTestForm\n  Color = clWhite\n  object P: TPanel\n    Width = 120\n"
              "    Height = 40\n    BevelOuter = bvNone\n    Caption = 'WWWW'\n"
              "    Font.Color = clRed\n    Font.Height = -20\n    Font.Style = [fsBold]\n"
              "  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage drawn = DrawnAfresh(form.Get<formlib::TPanel>("P"));
    int red = 0;
    int other = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            if (Near(c, QColor(255, 0, 0)))
                ++red;
            else if (!Near(c, QColor(255, 255, 255)) && c.red() < 200)
                ++other;
        }
    }
    QVERIFY2(red > 50, qPrintable(QString("%1 red pixels").arg(red)));
    QCOMPARE(other, 0);
    QVERIFY(Near(drawn.pixelColor(0, 0), QColor(255, 255, 255)));
}

void TestControls::panelAlignsChildren()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object P: TPanel\n    Width = 200\n    Height = 100\n"
              "    BevelOuter = bvNone\n    BorderWidth = 5\n    Caption = ''\n"
              "    object Fill: TPanel\n      Align = alClient\n    end\n"
              "    object Strip: TPanel\n      Height = 30\n      Align = alBottom\n    end\n"
              "  end\nend");
    auto* panel = form.Get<formlib::TPanel>("P");
    QCOMPARE(form.Get<formlib::TPanel>("Strip")->geometry(), QRect(5, 65, 190, 30));
    QCOMPARE(form.Get<formlib::TPanel>("Fill")->geometry(), QRect(5, 5, 190, 60));
    form.Show();
    panel->resize(300, 200);
    QCOMPARE(form.Get<formlib::TPanel>("Strip")->geometry(), QRect(5, 165, 290, 30));
    QCOMPARE(form.Get<formlib::TPanel>("Fill")->geometry(), QRect(5, 5, 290, 160));
    // A raised bevel takes a pixel more.
    panel->SetBevelOuter(formlib::TBevelCut::bvRaised);
    QCOMPARE(form.Get<formlib::TPanel>("Fill")->geometry(), QRect(6, 6, 288, 158));
    // So does an inner one; a narrower border gives the room back.
    panel->SetBevelInner(formlib::TBevelCut::bvLowered);
    QCOMPARE(panel->BevelInner(), formlib::TBevelCut::bvLowered);
    QCOMPARE(form.Get<formlib::TPanel>("Fill")->geometry(), QRect(7, 7, 286, 156));
    panel->SetBorderWidth(1);
    QCOMPARE(form.Get<formlib::TPanel>("Fill")->geometry(), QRect(3, 3, 294, 164));
    QCOMPARE(form.Get<formlib::TPanel>("Strip")->geometry(), QRect(3, 167, 294, 30));
}

// Top and bottom take the whole width before left and right take what height is left, and
// the client gets the rest; strips of one side stack in their order; a hidden child takes no
// room.
void TestControls::panelAlignsTopAndBottomBeforeSides()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object P: TPanel\n    Width = 200\n    Height = 100\n"
              "    BevelOuter = bvNone\n    Caption = ''\n"
              "    object Side: TPanel\n      Width = 20\n      Align = alLeft\n    end\n"
              "    object Right: TPanel\n      Width = 30\n      Align = alRight\n    end\n"
              "    object Head: TPanel\n      Height = 10\n      Align = alTop\n    end\n"
              "    object Under: TPanel\n      Height = 5\n      Align = alTop\n    end\n"
              "    object Gone: TPanel\n      Height = 50\n      Align = alTop\n"
              "      Visible = False\n    end\n"
              "    object Foot: TPanel\n      Height = 15\n      Align = alBottom\n    end\n"
              "    object Fill: TPanel\n      Align = alClient\n    end\n"
              "  end\nend");
    QCOMPARE(form.Get<formlib::TPanel>("Head")->geometry(), QRect(0, 0, 200, 10));
    QCOMPARE(form.Get<formlib::TPanel>("Under")->geometry(), QRect(0, 10, 200, 5));
    QCOMPARE(form.Get<formlib::TPanel>("Foot")->geometry(), QRect(0, 85, 200, 15));
    QCOMPARE(form.Get<formlib::TPanel>("Side")->geometry(), QRect(0, 15, 20, 70));
    QCOMPARE(form.Get<formlib::TPanel>("Right")->geometry(), QRect(170, 15, 30, 70));
    QCOMPARE(form.Get<formlib::TPanel>("Fill")->geometry(), QRect(20, 15, 150, 70));
}

void TestControls::pageControl()
{
    TestForm form;
    // ActivePage names a sheet that is stored later. MultiLine, Style and the sheet's Left are not
    // read back below, but the form has to load with them present.
    form.Load("object F: TTestForm\n  object PC: TPageControl\n    Width = 200\n    Height = 150\n"
              "    ActivePage = B\n    MultiLine = False\n    Style = tsTabs\n"
              "    object A: TTabSheet\n      Caption = 'First'\n      Left = 99\n    end\n"
              "    object B: TTabSheet\n      Caption = 'Second'\n    end\n"
              "    object C: TTabSheet\n      Caption = 'Third'\n    end\n  end\nend");
    auto* pages = form.Get<formlib::TPageControl>("PC");
    QCOMPARE(pages->PageCount(), 3);
    QCOMPARE(pages->ActivePage(), form.Get<formlib::TTabSheet>("B"));
    QCOMPARE(pages->Pages(0), form.Get<formlib::TTabSheet>("A"));
    QCOMPARE(pages->tabText(2), QString("Third"));
    QCOMPARE(form.Get<formlib::TTabSheet>("C")->PageIndex(), 2);
    // The caption is set on the sheet, and the page control's tab has to follow.
    form.Get<formlib::TTabSheet>("C")->SetCaption("Renamed");
    QCOMPARE(pages->tabText(2), QString("Renamed"));
    pages->SetActivePage(form.Get<formlib::TTabSheet>("C"));
    QCOMPARE(pages->currentIndex(), 2);
    // C is the last page, so going forward wraps to A at index 0; going back from there wraps to C
    // again.
    pages->SelectNextPage(true);
    QCOMPARE(pages->ActivePage(), form.Get<formlib::TTabSheet>("A"));
    pages->SelectNextPage(false);
    QCOMPARE(pages->ActivePage(), form.Get<formlib::TTabSheet>("C"));
    QVERIFY(pages->tabBar()->focusPolicy() & Qt::TabFocus);
    // The tab bar's scroll arrows are its child tool buttons. The check that there are some keeps
    // the loop from passing with nothing to look at.
    const QList<QToolButton*> arrows = pages->tabBar()->findChildren<QToolButton*>();
    QVERIFY(!arrows.isEmpty());
    for (const QToolButton* arrow : arrows)
        QCOMPARE(arrow->focusPolicy(), Qt::NoFocus);
}

// A page's aligned children fill it, and follow it when the page control changes size; a page
// no page control holds has no place.
void TestControls::pageHoldsAlignedChildren()
{
    TestForm form;
    form.Load(
        "object F: TTestForm\n  ClientWidth = 400\n  ClientHeight = 300\n"
        "  object PC: TPageControl\n    Width = 200\n    Height = 150\n"
        "    object A: TTabSheet\n      Caption = 'First'\n"
        "      object Fill: TPanel\n        Align = alClient\n      end\n    end\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* page = form.Get<formlib::TTabSheet>("A");
    auto* fill = form.Get<formlib::TPanel>("Fill");
    QCOMPARE(fill->geometry(), QRect(QPoint(0, 0), page->size()));
    QVERIFY(page->width() > 150);
    form.Get<formlib::TPageControl>("PC")->resize(300, 250);
    QTRY_VERIFY_WITH_TIMEOUT(page->width() > 250, DeadlineMs);
    QCOMPARE(fill->geometry(), QRect(QPoint(0, 0), page->size()));
    const formlib::TTabSheet loose;
    QCOMPARE(loose.PageIndex(), -1);
}

// A tab clicked takes the focus onto the tab strip and brings its page to the front.
void TestControls::clickedTabTakesFocus()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object B: TButton\n    Top = 160\n    Width = 75\n"
              "    Height = 25\n  end\n  object PC: TPageControl\n    Width = 200\n"
              "    Height = 150\n    object A: TTabSheet\n      Caption = 'First'\n    end\n"
              "    object C: TTabSheet\n      Caption = 'Second'\n    end\n  end\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Get<formlib::TButton>("B")->setFocus();
    QTabBar* const strip = form.Get<formlib::TPageControl>("PC")->tabBar();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(1).center());
    QCOMPARE(QApplication::focusWidget(), strip);
    QCOMPARE(strip->currentIndex(), 1);
}

// TabStop read back, and what it makes of the control's focus (a radio group's: its chosen
// choice's): a Tab stop takes the focus by Tab and click, a control that is none by click only,
// or not at all where it never took it; then the other way round.
void TestControls::tabStops_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<bool>("tabStop");
    QTest::addColumn<Qt::FocusPolicy>("focus");
    QTest::addColumn<Qt::FocusPolicy>("focusTurned");
    const QString button = "object C: TButton\n";
    const QString pages = "object C: TPageControl\n";
    const QString panel = "object C: TPanel\n";
    QTest::newRow("button") << button << true << Qt::StrongFocus << Qt::ClickFocus;
    QTest::newRow("button, no Tab stop") << button + "    TabStop = False\n"
                                         << false << Qt::ClickFocus << Qt::StrongFocus;
    QTest::newRow("tab strip") << pages << true << Qt::StrongFocus << Qt::ClickFocus;
    QTest::newRow("tab strip, no Tab stop") << pages + "    TabStop = False\n"
                                            << false << Qt::ClickFocus << Qt::StrongFocus;
    QTest::newRow("panel") << panel << false << Qt::NoFocus << Qt::StrongFocus;
    QTest::newRow("panel made a Tab stop") << panel + "    TabStop = True\n"
                                           << true << Qt::StrongFocus << Qt::ClickFocus;
    const QString group =
        "object C: TRadioGroup\n    ItemIndex = 0\n    Items.Strings = ('a' 'b')\n";
    QTest::newRow("chosen choice") << group << true << Qt::StrongFocus << Qt::ClickFocus;
    QTest::newRow("chosen choice, no Tab stop") << group + "    TabStop = False\n"
                                                << false << Qt::ClickFocus << Qt::StrongFocus;
    QTest::newRow("label, no Tab stop") << "object C: TLabel\n    TabStop = False\n"
                                        << false << Qt::NoFocus << Qt::StrongFocus;
}

void TestControls::tabStops()
{
    QFETCH(QString, object);
    QFETCH(bool, tabStop);
    QFETCH(Qt::FocusPolicy, focus);
    QFETCH(Qt::FocusPolicy, focusTurned);
    TestForm form;
    form.Load("object F: TTestForm\n  " + object + "  end\nend");
    auto* widget = form.Get<QWidget>("C");
    formlib::TControl* const control = formlib::ControlOf(widget);
    QVERIFY(control);
    auto* pages = qobject_cast<formlib::TPageControl*>(widget);
    auto* group = qobject_cast<formlib::TRadioGroup*>(widget);
    QWidget* const taker = pages ? pages->tabBar() : group ? group->ItemButton(0) : widget;
    QCOMPARE(control->TabStop(), tabStop);
    QCOMPARE(taker->focusPolicy(), focus);
    control->SetTabStop(!tabStop);
    QCOMPARE(control->TabStop(), !tabStop);
    QCOMPARE(taker->focusPolicy(), focusTurned);
}

// The classic behaviour stands under a style that wants another: a button takes the focus by a
// click too, and tabs that do not fit keep their whole captions and scroll by arrows.
void TestControls::classicWhateverThePlatformStyle()
{
    const QString styleBefore = QApplication::style()->name();
    QApplication::setStyle(new OtherPlatformStyle);
    TestForm form;
    form.Load("object F: TTestForm\n  Font.Height = -11\n  object B: TButton\n    Top = 160\n"
              "  end\n  object PC: TPageControl\n    Width = 200\n    Height = 150\n"
              "    object A: TTabSheet\n      Caption = 'Caption one'\n    end\n"
              "    object C: TTabSheet\n      Caption = 'Caption two'\n    end\n"
              "    object D: TTabSheet\n      Caption = 'Caption three'\n    end\n"
              "    object E: TTabSheet\n      Caption = 'Caption four'\n    end\n  end\nend");
    form.Show();
    const bool exposed = QTest::qWaitForWindowExposed(&form);
    const Qt::FocusPolicy buttonFocus = form.Get<formlib::TButton>("B")->focusPolicy();
    QTabBar* const strip = form.Get<formlib::TPageControl>("PC")->tabBar();
    QList<int> cut;
    for (int i = 0; i < strip->count(); ++i) {
        if (strip->tabRect(i).width() < strip->fontMetrics().horizontalAdvance(strip->tabText(i)))
            cut << i;
    }
    int arrowsShown = 0;
    for (const QToolButton* arrow : strip->findChildren<QToolButton*>())
        arrowsShown += arrow->isVisible();
    form.hide();
    QApplication::setStyle(styleBefore);
    QVERIFY(exposed);
    QCOMPARE(buttonFocus, Qt::StrongFocus);
    QCOMPARE(cut, QList<int>{});
    QVERIFY(arrowsShown > 0);
}

// An unfocused button's classic bevel reaches its edges: white at the top-left corner, the dark
// shadow (105) at the bottom-right one and the shadow (160) inside it.
void TestControls::unfocusedButtonBevelToItsEdges()
{
    SkipAboveOneDevicePixel();
    formlib::ClassicStyle classic;
    formlib::TButton button;
    button.setStyle(&classic);
    button.setPalette(formlib::ClassicPalette());
    button.resize(75, 25);
    const QImage drawn = button.grab().toImage();
    QCOMPARE(drawn.size(), QSize(75, 25));
    QCOMPARE(Grey(drawn, {0, 0}), 255);
    QCOMPARE(Grey(drawn, {74, 24}), 105);
    QCOMPARE(Grey(drawn, {73, 23}), 160);
}

// The focused push button is drawn framed as the default one is, by the base style.
void TestControls::focusedButtonFramed()
{
    const auto drawn = [](const QStyle& style, const QStyleOptionButton& option) {
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        style.drawControl(QStyle::CE_PushButton, &option, &painter);
        return image;
    };
    const formlib::ClassicStyle classic;
    const std::unique_ptr<QStyle> base(QStyleFactory::create("Windows"));
    QStyleOptionButton focused;
    focused.rect = QRect(0, 0, 75, 25);
    focused.text = "OK";
    focused.palette = formlib::ClassicPalette();
    focused.state = QStyle::State_Enabled | QStyle::State_HasFocus;
    QStyleOptionButton framed = focused;
    framed.features = QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
    QCOMPARE(drawn(classic, focused), drawn(*base, framed));
    QVERIFY(drawn(*base, focused) != drawn(*base, framed));
    QStyleOptionButton unfocused = focused;
    unfocused.state = QStyle::State_Enabled;
    QCOMPARE(drawn(classic, unfocused), drawn(*base, unfocused));
}

// The focused control is marked from the start, not only once a key has moved the focus, even
// where the system hides the marks until then.
void TestControls::focusMarkWithoutKey()
{
    const auto drawsMark = [](const QStyle& style) {
        QStyleOptionFocusRect focus;
        focus.rect = QRect(0, 0, 40, 20);
        focus.palette = formlib::ClassicPalette();
        focus.state = QStyle::State_Enabled | QStyle::State_HasFocus;
        QImage image(focus.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter);
        painter.end();
        QImage blank(image.size(), image.format());
        blank.fill(Qt::transparent);
        return image != blank;
    };
    const KeyCuesHidden base(QStyleFactory::create("Windows"));
    QVERIFY(!drawsMark(base));
    const KeyCuesHidden classic(new formlib::ClassicStyle);
    QVERIFY(drawsMark(classic));
}

void TestControls::handlerErrorLogged_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("logged");
    QTest::newRow("an exception") << true << "Нет файла";
    QTest::newRow("anything else thrown") << false << "Unknown error";
}

// With no application to show it, an error that escapes a handler is logged, and the next click
// runs the handler again.
void TestControls::handlerErrorLogged()
{
    QFETCH(bool, standard);
    QFETCH(QString, logged);
    formlib::SetExceptionHandler(nullptr);
    TestForm form;
    int clicks = 0;
    form.OnNotify("Go", [&] {
        ++clicks;
        if (standard)
            throw std::runtime_error("Нет файла");
        throw clicks;
    });
    form.Load("object F: TTestForm\n  object B: TButton\n    OnClick = Go\n  end\nend");
    auto* button = form.Get<formlib::TButton>("B");
    for (int i = 0; i < 2; ++i) {
        QTest::ignoreMessage(QtCriticalMsg, logged.toUtf8().constData());
        button->click();
    }
    QCOMPARE(clicks, 2);
}

// A tab is its caption with 6 pixels on each side, so that twenty short tabs fit a window.
void TestControls::tabSpacing()
{
    formlib::ClassicStyle classic;
    TestForm form;
    form.Load("object F: TTestForm\n  object PC: TPageControl\n    Width = 600\n"
              "    Height = 150\n    object A: TTabSheet\n      Caption = 'Q 1'\n    end\n"
              "    object B: TTabSheet\n      Caption = 'Question 20'\n    end\n  end\nend");
    QTabBar* strip = form.Get<formlib::TPageControl>("PC")->tabBar();
    strip->setStyle(&classic);
    const QFontMetrics metrics(strip->font());
    for (int i = 0; i < strip->count(); ++i)
        QCOMPARE(strip->tabRect(i).width(), metrics.horizontalAdvance(strip->tabText(i)) + 12);
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
