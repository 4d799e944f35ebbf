// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's three windows written by hand in plain Qt Widgets, with no definition reader: the
// program the start-up benchmark holds the quiz against. The same texts, fonts (through the same
// stand-in families), colours, title picture (decoded from the same JPEG) and icon; the test and
// results windows are created hidden after the title window, as the quiz creates them. The same
// look as well: the layer's style and palette (the look, which both programs pay for alike, not
// the reading of definitions), Qt's Russian translation, the icon in the same two sizes, and a
// scroll area in each window the pupil can resize.

#include "formlib/controls/classicpalette.h"
#include "formlib/controls/classicstyle.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <array>
#include <memory>
#include <optional>
#include <qdrawutil.h>

namespace {

// Builds three top-level windows from constants and shows only the first, the other two living
// hidden until the program ends. main installs the style and palette before any window is built,
// because the helpers copy colours out of the application palette as they run. Two windows are
// instances of Window, which puts a client widget in a scroll area and corrects its own size once
// its frame is known; their builders place controls on Client() and finish with Built(). The test
// window has a fixed size instead and goes through Pages row by row, handing each to Label and
// ChoiceGroup.
constexpr int ChoiceCount = 4;

// One row for each tab. The texts are UTF-8 literals turned into QString when the window is built,
// and both rectangles are x, y, width, height relative to the tab's page.
struct Page {
    const char* tab;
    // With wraps false only the x and y count, since Label measures the rest: the first row's 68
    // by 16 is ignored for a text much wider than that.
    QRect labelBox;
    const char* question;
    bool wraps; // a fixed box that wraps, else one line sized to its text
    QRect groupBox;
    const char* groupCaption;
    // A row with fewer than ChoiceCount texts would still compile and leave null pointers, which
    // show as radio buttons without text.
    std::array<const char*, ChoiceCount> choices;
};

// The order here is the tab order. TestWindow gives the last row a larger page font, so a row
// appended at the end takes that font over from the present last one.
const Page Pages[] = {
    {"В 1",
     {40, 32, 68, 16},
     "Символ химического элемента калия:",
     false,
     {48, 64, 105, 113},
     "Ответы",
     {"K", "Ca", "Kr", "Cd"}},
    {"В 2",
     {48, 24, 192, 16},
     "Название химического элемента Mg:",
     false,
     {48, 64, 129, 105},
     "Ответы",
     {"молибден", "марганец", "магний", "менделевий"}},
    {"В 3",
     {40, 16, 250, 16},
     " Порядклвый номер (№) равен 4 у химического элемента:",
     false,
     {40, 56, 185, 121},
     "Ответы",
     {"гелия", "бериллия", "углерода", "водорода"}},
    {"В 4",
     {40, 24, 189, 16},
     " Заряд ядра атома кремния:",
     false,
     {40, 56, 393, 121},
     "Ответы",
     {"+28", "+14", "+24", "+6"}},
    {"В 5",
     {48, 16, 601, 33},
     "Число электронных слоев у химического элемента фтора равен:",
     true,
     {48, 64, 129, 145},
     "Ответы",
     {"4", "3", "2", "1"}},
    {"В 6",
     {40, 32, 138, 16},
     "Сколько электронов на последнем энрготическом уровне у атома азота:",
     false,
     {40, 56, 617, 113},
     "Ответы",
     {"5", "7", "9", "3"}},
    {"В 7",
     {32, 32, 243, 16},
     "Сколько электронов в атоме фосфора:",
     false,
     {24, 72, 561, 121},
     "Ответы",
     {"16", "15", "31", "30"}},
    {"В 8",
     {32, 32, 243, 16},
     "Число нейтронов в атоме алюминия:",
     false,
     {40, 64, 529, 121},
     "Ответы",
     {"27", "13", "14", "13,5"}},
    {"В 9",
     {56, 16, 561, 41},
     "Максимальное число электронов на S-подуровне: ",
     true,
     {40, 64, 73, 121},
     "Ответы",
     {"2", "1", "4", "6"}},
    {"В 10",
     {40, 24, 569, 41},
     "Сумма Р-электронов в атоме алюминия:",
     true,
     {40, 72, 257, 121},
     "Ответы",
     {"1", "7", "5", "8"}},
    {"В 11",
     {24, 24, 661, 41},
     "Ряд чисел 2,8,5 соответствует распределению электронов по энергетическим уровням атома:",
     true,
     {24, 64, 177, 121},
     "Ответы",
     {"алюминия", "фосфора", "азота", "хлора"}},
    {"В 12",
     {40, 24, 537, 73},
     " Распределению электронов по энергетическимуровням атома хлора соответствует ряд чисел:",
     true,
     {40, 104, 201, 105},
     "Ответы",
     {"2,8,7", "2,8,5", "2,7", "2,5"}},
    {"В 13",
     {40, 24, 601, 65},
     "Электронное строение атома серы:",
     true,
     {40, 80, 289, 97},
     "Ответы",
     {"1 S2 [2 S2 2 P8] 3 S2 3 P4", "1 S2 [2 S2 2 P6] 3 S2 3 P4", "1 S2 [2 S2 2 P6] 3 S2",
      "1 S2 [2 S2 2 P6] 3 S2 3 P6"}},
    {"В 14",
     {24, 32, 558, 16},
     "Электронная формула внешнего энергетического уровня2 S2 2 P4 соответствует атому:",
     false,
     {32, 72, 153, 105},
     "Ответы",
     {"серы", "кислорода", "углерода", "кремния"}},
    {"В 15",
     {40, 24, 580, 33},
     "Химический элемент, с относительной атомной массой, равен 27:",
     true,
     {40, 80, 337, 121},
     "Ответы",
     {"кремний", "алюминий", "натрий", "кобальт"}},
    {"В 16",
     {40, 24, 606, 49},
     "Относительная малекулярная масса углекислого газа равна:",
     true,
     {40, 72, 217, 113},
     " Ответы",
     {"30", "56", "44", "28"}},
    {"В 17",
     {64, 16, 537, 33},
     "Малярная масса кислорода:",
     true,
     {48, 64, 313, 97},
     "Ответы",
     {"32кг", "16", "32 гр/моль", "16 гр/моль"}},
    {"В 18",
     {40, 32, 577, 41},
     "Формула две молекулы воды",
     true,
     {40, 88, 89, 121},
     "Ответы",
     {"2 H2O", "3 H2O", "H2O", "2 H2"}},
    {"В 19",
     {32, 24, 606, 49},
     "Металические свойства болле выражены у атома:",
     true,
     {32, 72, 89, 113},
     "Ответы",
     {"Li", "Rb", "K", "Na"}},
    {"B 20",
     {40, 24, 569, 41},
     "Неметалические свойства более выражены у атома:",
     true,
     {40, 72, 81, 129},
     "Ответы",
     {"N", "F", "C", "O"}},
};

const QString Sans = QStringLiteral("Liberation Sans");
const QString Serif = QStringLiteral("Liberation Serif");

// Sizes are in pixels, not points, so the texts keep their proportion to the pixel rectangles
// whatever the screen's resolution setting.
QFont Font(const QString& family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Only what a widget does not inherit is set on it: a font or palette of its own, even one equal
// to its parent's, is resolved again for it and passed on to every widget under it.
using OwnFont = std::optional<QFont>;
using OwnColour = std::optional<QColor>;

// The colour of the text, in the role the widget draws its text in.
void SetTextColour(QWidget* widget, const OwnColour& colour)
{
    if (!colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), *colour);
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // A child widget normally lets its parent show through; this makes Qt fill it with the Window
    // colour before its own painting starts.
    widget->setAutoFillBackground(true);
}

// A plain-text label at `box`: one line sized to its text, or a fixed box that wraps.
QLabel* Label(QWidget* parent, const QString& text, QRect box, const OwnFont& font,
              const OwnColour& colour, bool wraps = false)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (font)
        label->setFont(*font);
    SetTextColour(label, colour);
    label->setWordWrap(wraps);
    if (wraps) {
        label->setGeometry(box);
    } else {
        const QFontMetrics metrics(label->font());
        label->setGeometry(box.x(), box.y(), metrics.horizontalAdvance(text), metrics.height());
    }
    return label;
}

QPushButton* Button(QWidget* parent, const QString& text, QRect box,
                    const OwnColour& colour = std::nullopt)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(box);
    button->setFont(Font(Sans, 13, true));
    button->setAutoDefault(false);
    SetTextColour(button, colour);
    return button;
}

// The title window's raised panel with its centred caption.
class Panel : public QWidget {
public:
    Panel(QWidget* parent, const QString& caption) : QWidget(parent), caption_(caption) {}

protected:
    // Draws only the bevel and the caption; the background is already filled, because TitleWindow
    // calls SetBackground on the panel.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), false, 1);
        painter.setPen(palette().color(QPalette::WindowText));
        // Leaves out the one-pixel bevel on each side: a panel of 385 by 33 centres its caption in
        // 383 by 31.
        painter.drawText(rect().adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextSingleLine,
                         caption_);
    }

private:
    QString caption_;
};

// A top-level window of `outer` size at `place` whose controls sit in a scroll area, as a window
// the pupil may make smaller must have: the client size is set once the window manager has told
// the frame.
class Window : public QWidget {
public:
    Window(const QString& title, QPoint place, QSize outer)
        : scroll_(new QScrollArea(this)), client_(new QWidget), outer_(outer)
    {
        setWindowTitle(title);
        setFont(Font(Sans, 11));
        // The palette's window colour is the button face already.
        setAutoFillBackground(true);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setFocusPolicy(Qt::NoFocus);
        scroll_->setWidgetResizable(true);
        scroll_->setWidget(client_);
        client_->setFocusPolicy(Qt::NoFocus);
        move(place);
        resize(outer);
    }

    // Controls belong on this widget. Made as children of the window itself, they would neither
    // scroll nor count in Built.
    QWidget* Client() const { return client_; }

    // Scroll bars appear only once the window is smaller than what its controls cover.
    void Built()
    {
        // Sees only the controls that exist now, so Built has to come after the last one is
        // placed.
        const QRect covered = client_->childrenRect();
        // QRect's right() is the last column inside, hence the 1. In the results window the button
        // at x 328, 137 wide, ends in column 464, so the minimum width is 465; its bottom gives
        // 168 + 25 = 193.
        client_->setMinimumSize(covered.right() + 1, covered.bottom() + 1);
    }

protected:
    // The frame's size may first be seen on a move or on a resize, so both events try the fit.
    void moveEvent(QMoveEvent*) override { FitFrame(); }
    void resizeEvent(QResizeEvent*) override
    {
        // No layout holds the scroll area, so it has to follow the window by hand.
        scroll_->setGeometry(rect());
        FitFrame();
    }

private:
    // Shrinks the window once so that frame and client together have the wanted outer size. It
    // does nothing while no frame is reported, and nothing again after it has succeeded.
    void FitFrame()
    {
        const QSize frame = frameGeometry().size() - size();
        if (outer_.isEmpty() || frame.isNull())
            return;
        // With an outer size of 564 by 410 and a frame adding 8 by 30, the client becomes 556 by
        // 380.
        const QSize client = outer_ - frame;
        // Cleared before the resize, because that leads back here through resizeEvent. Left set,
        // it would also undo every later resize by the user.
        outer_ = QSize();
        resize(client);
    }

    QScrollArea* scroll_;
    QWidget* client_;
    // The outer size still to be applied; empty once FitFrame has used it.
    QSize outer_;
};

QWidget* TitleWindow()
{
    auto* window = new Window(QStringLiteral("Тест по химии КСОШ №3"), {235, 138}, {564, 410});
    QWidget* client = window->Client();
    const QColor purple(128, 0, 128);
    Label(client, QStringLiteral("Электронный тест по химии"), {88, 16, 0, 0},
          Font(Serif, 29, true), QColor(Qt::red));
    QFile jpeg(QStringLiteral(":/title.jpg"));
    jpeg.open(QIODevice::ReadOnly);
    QImage picture;
    picture.loadFromData(jpeg.readAll(), "JPEG");
    auto* image = new QLabel(client);
    image->setGeometry(48, 56, 153, 185);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(QPixmap::fromImage(picture));
    image->setAccessibleDescription(
        QStringLiteral("Модель атома натрия над периодической таблицей"));
    Label(client, QStringLiteral("Периодическая система  "), {264, 72, 0, 0}, Font(Sans, 19, true),
          purple);
    Label(client, QStringLiteral("химических элементов"), {296, 104, 0, 0}, Font(Sans, 19), purple);
    Label(client, QStringLiteral(" Д.И.Менделеева."), {360, 136, 0, 0}, Font(Sans, 16, true),
          purple);
    const QColor blue(Qt::blue);
    Label(client, QStringLiteral("Работа учителя химии"), {320, 176, 0, 0}, Font(Sans, 16, true),
          blue);
    Label(client, QStringLiteral("Тальминой Р.А."), {344, 208, 0, 0}, Font(Sans, 19, true), blue);
    auto* panel =
        new Panel(client, QStringLiteral("Кедровская средне общеобразовательная школа №3"));
    panel->setGeometry(80, 248, 385, 33);
    panel->setFont(Font(Sans, 11, true));
    SetTextColour(panel, QColor(0, 0, 128));
    SetBackground(panel, QColor(200, 200, 200)); // the scroll bar grey
    Button(client, QStringLiteral("Выход"), {64, 296, 137, 25});
    Button(client, QStringLiteral("Начать"), {328, 296, 153, 25});
    Label(client,
          QStringLiteral("Особую благодарность в создании теста выражаю: Олмосову Тимуру ученику "
                         "9 класса ЛСОШ, "),
          {32, 336, 0, 0}, std::nullopt, blue);
    Label(client, QStringLiteral("а также учителю химии и биологии ТСОШ Кундиной Н.Г."),
          {32, 352, 0, 0}, std::nullopt, blue);
    window->Built();
    return window;
}

// Four choices in one column, sharing the room below the group's caption.
QGroupBox* ChoiceGroup(QWidget* page, const Page& question)
{
    auto* group = new QGroupBox(QString::fromUtf8(question.groupCaption), page);
    group->setGeometry(question.groupBox);
    // The style's caption and frame are already taken off this rectangle, which therefore depends
    // on the geometry and font the group has by now.
    const QRect area = group->contentsRect();
    const int row = area.height() / ChoiceCount;
    // Splits the pixels left over by the division. An area 99 high gives rows of 24 and a
    // remainder of 3, so the column starts 1 pixel lower.
    const int top = area.top() + (area.height() % ChoiceCount) / 2;
    for (int i = 0; i < ChoiceCount; ++i) {
        // Radio buttons exclude each other among siblings, so having the group as parent keeps
        // each question's answer independent of the others.
        auto* choice = new QRadioButton(QString::fromUtf8(question.choices[i]), group);
        choice->setGeometry(8, top + i * row, group->width() - 10, row);
    }
    return group;
}

QWidget* TestWindow()
{
    auto* window = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(QStringLiteral("Тальмина Р.А."));
    window->setFont(Font(Sans, 11));
    window->setAutoFillBackground(true);
    window->setFixedSize(710, 300);
    window->move((QGuiApplication::primaryScreen()->geometry().size() - window->size()).width() / 2,
                 (QGuiApplication::primaryScreen()->geometry().size() - window->size()).height() /
                     2);
    // The pages above with a margin of 5, the button on a strip along the bottom.
    auto* pagePanel = new QWidget(window);
    pagePanel->setGeometry(0, 0, 710, 266);
    pagePanel->setAutoFillBackground(true);
    auto* buttonPanel = new QWidget(window);
    buttonPanel->setGeometry(0, 266, 710, 34);
    buttonPanel->setAutoFillBackground(true);
    auto* tabs = new QTabWidget(pagePanel);
    tabs->setGeometry(5, 5, 700, 256);
    tabs->setUsesScrollButtons(true);
    tabs->setElideMode(Qt::ElideNone);
    tabs->tabBar()->setExpanding(false);
    for (const Page& question : Pages) {
        // Added before its controls are made, as the layer adds its pages, so that they measure
        // their texts in the window's fonts.
        auto* page = new QWidget;
        const QString tab = QString::fromUtf8(question.tab);
        tabs->addTab(page, tab);
        page->setAccessibleName(tab);
        if (&question == &Pages[std::size(Pages) - 1])
            page->setFont(Font(Sans, 13));
        const QString text = QString::fromUtf8(question.question);
        Label(page, text, question.labelBox, Font(Sans, 13, true), std::nullopt, question.wraps);
        // The question names its choice group for screen readers, as the label's FocusControl does.
        ChoiceGroup(page, question)->setAccessibleName(text);
    }
    Button(buttonPanel, QStringLiteral("Результат"), {160, 2, 249, 25});
    return window;
}

QWidget* ResultsWindow()
{
    auto* window = new Window(QStringLiteral("Результат"), {181, 150}, {544, 248});
    QWidget* client = window->Client();
    const QColor navy(0, 0, 128);
    Label(client, QStringLiteral("Label1"), {40, 48, 0, 0}, Font(Sans, 13, true), navy);
    Label(client, QStringLiteral("Label2"), {40, 96, 0, 0}, Font(Sans, 13, true), navy);
    Button(client, QStringLiteral("Закрыть"), {328, 168, 137, 25}, navy);
    window->Built();
    return window;
}

} // namespace

int main(int argc, char* argv[])
{
    // Must exist before the first widget or pixmap is made.
    QApplication app(argc, argv);
    QApplication::setStyle(new formlib::ClassicStyle);
    QApplication::setPalette(formlib::ClassicPalette());
    // Installing a translator does not hand over ownership, so it lives in main, past the end of
    // the event loop. If loading fails, Qt's own texts stay untranslated.
    QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_ru"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
    QGuiApplication::setDesktopFileName(QStringLiteral("chemtest"));
    QIcon icon;
    for (const int size : {32, 48})
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // Declared after app so that the windows are destroyed before it. The hidden two don't keep
    // the program running: closing the title window ends the event loop.
    const std::unique_ptr<QWidget> title(TitleWindow());
    const std::unique_ptr<QWidget> test(TestWindow());
    const std::unique_ptr<QWidget> results(ResultsWindow());
    title->show();
    return app.exec();
}
