// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Russian whatever the system's locale, once Initialize has run: the menu of
// a scroll bar. Built a second time with a Qt configuration whose translations folder is empty,
// as on a machine without Qt's translations: there the texts stay English and the program
// works as before. CHEMTEST_EXPECTED_QT_TEXTS says which build this is ("ru" or "none").
#include "errorbox.h"
#include "formlib/application/tapplication.h"
#include "formlib/controls/modalresult.h"
#include "formlib/controls/tbutton.h"
#include "formlib/form/formbindings.h"

#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <array>
#include <stdexcept>

// A window smaller than its controls, so that it scrolls.
class TScrolling : public formlib::TForm {
public:
    static constexpr const char* ClassName = "TScrolling";
    formlib::TButton* Boom = nullptr;
    void BoomClick() { throw std::runtime_error("Нет файла"); }

private:
    const formlib::FormBindings& Bindings() const override
    {
        static const formlib::FormBindings bindings{
            {formlib::Member("Boom", &TScrolling::Boom)},
            {formlib::Handler("BoomClick", &TScrolling::BoomClick)}};
        return bindings;
    }
};

namespace {

TScrolling* Scrolling = nullptr;

const char* const definition = R"(object Scrolling: TScrolling
  ClientWidth = 200
  ClientHeight = 100
  object Boom: TButton
    Top = 300
    Width = 75
    Height = 25
    OnClick = BoomClick
  end
end
)";

bool Russian()
{
    return qEnvironmentVariable("CHEMTEST_EXPECTED_QT_TEXTS") == QLatin1String("ru");
}

// The texts of the first popup menu that comes up while `open` runs; the menu is closed.
QStringList PopupTexts(const std::function<void()>& open)
{
    QStringList texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text();
        }
        menu->close();
    });
    poll.start(10);
    open();
    return texts;
}

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT
private slots:
    void translationIsWhereExpected();
    void scrollBarMenu();
    void handlerErrorBoxStillComes();
};

void TestTranslation::translationIsWhereExpected()
{
    const QString file =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
    if (Russian())
        QVERIFY2(QFile::exists(file),
                 qPrintable(file + " is missing (Debian package qt6-translations-l10n)"));
    else
        QVERIFY2(!QFile::exists(file), qPrintable(file + " should not be found in this build"));
}

void TestTranslation::scrollBarMenu()
{
    Scrolling->Show();
    QVERIFY(QTest::qWaitForWindowExposed(Scrolling));
    QScrollBar* bar = Scrolling->findChild<QScrollArea*>()->verticalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    const QStringList texts = PopupTexts([bar] {
        const QPoint at = bar->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &event);
    });
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts.first(), Russian() ? QString("Прокрутить сюда") : QString("Scroll here"));
    Scrolling->Hide();
}

void TestTranslation::handlerErrorBoxStillComes()
{
    QString text;
    QTimer poll;
    AnswerErrorBox(poll, [&](const SeenBox& seen) { text = seen.text; });
    QTimer::singleShot(0, Scrolling, [&] {
        if (!QTest::qWaitForWindowActive(Scrolling))
            return Scrolling->Close();
        poll.start(10);
        QTest::mouseClick(Scrolling->Boom, Qt::LeftButton);
        Scrolling->Close();
    });
    QCOMPARE(Scrolling->ShowModal(), formlib::mrCancel);
    QCOMPARE(text, QString("Нет файла."));
}

int main(int argc, char* argv[])
{
    formlib::Application->Initialize(argc, argv);
    formlib::Application->CreateFormFrom(Scrolling, definition);
    TestTranslation test;
    const int failed = QTest::qExec(&test, argc, argv);
    // The program's own way out, so that Qt is taken down before main returns.
    QTimer::singleShot(0, Scrolling, [] { Scrolling->Close(); });
    formlib::Application->Run();
    return failed;
}

#include "tst_translation.moc"
