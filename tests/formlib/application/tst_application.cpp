// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: start-up arguments, the title, creating forms from resources,
// and the error box for exceptions that escape handlers.
#include "errorbox.h"
#include "formlib/application/tapplication.h"
#include "formlib/controls/modalresult.h"
#include "formlib/controls/sysutils.h"
#include "formlib/controls/tbutton.h"
#include "formlib/definition/edefinitionerror.h"
#include "tmainwindow.h"

#include <QMessageBox>
#include <QWindow>
#include <QtTest>
#include <stdexcept>

// Named by a static ClassName rather than by Q_OBJECT.
class TSecond : public formlib::TForm {
public:
    // CreateForm and the loader know the form by this name: it matches the class in
    // secondDefinition's first line, and its upper-case form heads the error text that the
    // broken-definition test expects.
    static constexpr const char* ClassName = "TSecondWindow";
    formlib::TButton* Boom = nullptr;
    formlib::TButton* Ok = nullptr;
    // The message ends without a full stop on purpose of the check below: the box is expected to
    // show it with one added.
    void BoomClick() { throw std::runtime_error("Нет файла"); }

private:
    const formlib::FormBindings& Bindings() const override
    {
        // Built on the first call and then shared by each TSecond, so the returned reference stays
        // valid. The strings must match the object and handler names in secondDefinition.
        static const formlib::FormBindings bindings{
            {formlib::Member("Boom", &TSecond::Boom), formlib::Member("Ok", &TSecond::Ok)},
            {formlib::Handler("BoomClick", &TSecond::BoomClick)}};
        return bindings;
    }
};

// Named by Q_OBJECT from inside a namespace: its definition is still TMAINWINDOW.
namespace elsewhere {
// The meta-object's class name here is "elsewhere::TMainWindow", so the qualifier has to be
// dropped before the definition can be found. The bindings are inherited, which is how CloseButton
// gets filled.
class TMainWindow : public ::TMainWindow {
    Q_OBJECT
};
} // namespace elsewhere

namespace {

// ModalResult = 1 on Ok is what lets a click on it end ShowModal with mrOk; Boom has none, so its
// click leaves the form open.
const char* const secondDefinition = R"(object Second: TSecondWindow
  Caption = 'Second'
  object Boom: TButton
    Width = 75
    Height = 25
    OnClick = BoomClick
  end
  object Ok: TButton
    Left = 100
    Width = 75
    Height = 25
    ModalResult = 1
  end
end
)";

void Later(std::function<void()> step)
{
    // A zero timer fires only once an event loop runs. A step queued before ShowModal, which
    // blocks, therefore runs inside the modal loop.
    QTimer::singleShot(0, qApp, std::move(step));
}

} // namespace

// QtTest runs initTestCase first and then the slots in the order declared here, each with the rows
// of its namesake ending in _data.
class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void createFormFromResource();
    void classInANamespaceNamedByItsOwnName();
    void onlyTheProgramNameReachesQt();
    void title_data();
    void title();
    void exceptionMessageText_data();
    void exceptionMessageText();
    void intToStr_data();
    void intToStr();
    void brokenDefinitionNamedAfterClassName();
    void throwingHandlerShowsBoxAndLoopGoesOn();
    void iconIsEveryForms();
};

// The first form created is the main form: made before any test.
void TestApplication::initTestCase()
{
    // Needs Application->Initialize to have run, which main does before qExec. The tests and the
    // closing step in main all rely on MainWindow being set here.
    formlib::Application->CreateForm(MainWindow);
}

void TestApplication::createFormFromResource()
{
    QVERIFY(MainWindow);
    QVERIFY(MainWindow->referenceSetBeforeLoading);
    QCOMPARE(formlib::Application->MainForm(), MainWindow);
    QCOMPARE(MainWindow->Caption(), QString("Main window"));
    QVERIFY(MainWindow->CloseButton);
    QCOMPARE(MainWindow->CloseButton->Caption(), QString("Close"));
    QVERIFY(!MainWindow->Visible());
}

void TestApplication::classInANamespaceNamedByItsOwnName()
{
    elsewhere::TMainWindow* form = nullptr;
    formlib::Application->CreateForm(form);
    QCOMPARE(form->Caption(), QString("Main window"));
    QCOMPARE(form->CloseButton->Caption(), QString("Close"));
}

void TestApplication::onlyTheProgramNameReachesQt()
{
    // main() passed -platform, -style and -reverse as well.
    QCOMPARE(QCoreApplication::arguments().size(), 1);
    // Had "-platform minimal" got through, this would read "minimal". The test needs
    // QT_QPA_PLATFORM set to a bare platform name: unset, it gives an empty string and the
    // comparison fails.
    QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
    QVERIFY(!QGuiApplication::isRightToLeft());
    // Qt falls back to the application name when no display name is set, so the two being equal
    // means that nothing set a different one.
    QVERIFY(QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName());
}

void TestApplication::title_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("bare name") << "chemtest"
                               << "chemtest";
    // The folder and the last extension go, the first character keeps its case and the rest become
    // lower case: "/x/ChemTEST.exe" gives "ChemTEST", then "Chemtest". The bare "chemtest" above
    // therefore keeps its small c.
    QTest::newRow("folder and extension") << "/x/ChemTEST.exe"
                                          << "Chemtest";
    QTest::newRow("windows folder") << "C:\\Programs\\CHEM.EXE"
                                    << "Chem";
    QTest::newRow("last extension only") << "./Quiz.V2.bin"
                                         << "Quiz.v2";
    QTest::newRow("cyrillic") << QString::fromUtf8("/opt/ТЕСТ") << QString::fromUtf8("Тест");
    QTest::newRow("one-letter name") << "/usr/bin/q.exe"
                                     << "q";
    // The only dot opens the name, so nothing is cut. It also counts as the first character, which
    // is why the H after it becomes small.
    QTest::newRow("leading dot is no extension") << "/home/.Hidden"
                                                 << ".hidden";
    QTest::newRow("empty") << ""
                           << "";
}

void TestApplication::title()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(formlib::TitleFromProgramPath(path), title);
    // Does not depend on the row: the title comes from the argv[0] handed to Initialize, so the
    // test's executable must bear this name.
    QCOMPARE(formlib::Application->Title(), QString("tst_formlib_application"));
}

void TestApplication::exceptionMessageText_data()
{
    // The rows pin down one rule: a full stop is added when the last character's code is above
    // that of the full stop, 0x2E. So "/" (0x2F) and "?" (0x3F) gain one, while "-" (0x2D) and "!"
    // (0x21) do not.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("letter") << "File not found"
                            << "File not found.";
    QTest::newRow("cyrillic") << QString::fromUtf8("Нет файла") << QString::fromUtf8("Нет файла.");
    QTest::newRow("digit") << "Error 5"
                           << "Error 5.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("question mark comes after the full stop") << "Why?"
                                                             << "Why?.";
    QTest::newRow("slash comes after") << "a/"
                                       << "a/.";
    QTest::newRow("exclamation mark comes before") << "Stop!"
                                                   << "Stop!";
    QTest::newRow("hyphen comes before") << "a-"
                                         << "a-";
    QTest::newRow("bracket comes before") << "(x)"
                                          << "(x)";
    QTest::newRow("space comes before") << "x "
                                        << "x ";
}

void TestApplication::exceptionMessageText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(formlib::ExceptionMessageText(text), shown);
}

void TestApplication::intToStr_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("negative") << -17 << "-17";
    // The upper limit of a 32-bit int, so a conversion through a narrower type would show.
    QTest::newRow("largest") << 2147483647 << "2147483647";
}

void TestApplication::intToStr()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(formlib::IntToStr(value), text);
}

void TestApplication::brokenDefinitionNamedAfterClassName()
{
    TSecond* second = nullptr;
    try {
        formlib::Application->CreateFormFrom(second,
                                             "object Second: TSecondWindow\n  Colour = 1\nend");
        QFAIL("a broken definition loaded");
    } catch (const formlib::EDefinitionError& e) {
        QCOMPARE(QString::fromStdString(e.what()),
                 QString("TSECONDWINDOW, line 2, property \"Colour\": unknown property"));
    }
}

void TestApplication::throwingHandlerShowsBoxAndLoopGoesOn()
{
    TSecond* second = nullptr;
    formlib::Application->CreateFormFrom(second, secondDefinition);
    SeenBox box;
    // Set only if the click on Boom returns normally, so it shows that the exception did not
    // unwind through mouseClick into this step.
    bool boomReturned = false;

    QTimer poll;
    AnswerErrorBox(poll, [&](const SeenBox& seen) { box = seen; });
    Later([&] {
        // A form that never becomes active is closed, so that ShowModal can return. boomReturned
        // is then still false and the test fails instead of hanging.
        if (!QTest::qWaitForWindowActive(second))
            return second->Close();
        // Started before the click, because the click does not return until the box is answered:
        // the timer has to fire inside the box's own loop. Until the box appears, the active modal
        // widget is no message box and the poll goes on.
        poll.start(10);
        QTest::mouseClick(second->Boom, Qt::LeftButton);
        boomReturned = true;
        QTest::mouseClick(second->Ok, Qt::LeftButton);
    });
    // Blocks while the queued step plays out, so box and boomReturned are filled in by the time
    // the checks below read them.
    QCOMPARE(second->ShowModal(), formlib::mrOk);
    QVERIFY(boomReturned);
    QCOMPARE(box.text, QString::fromUtf8("Нет файла."));
    QCOMPARE(box.caption, QString("tst_formlib_application"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // An exception's text (a definition's, say) shows as written, never as markup.
    QCOMPARE(box.format, Qt::PlainText);
}

void TestApplication::iconIsEveryForms()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::darkCyan);
    formlib::Application->SetIcon(QIcon(picture));
    // MainWindow was created before the icon was set, so this checks that a form already made
    // takes the new icon too. One pixel from the middle is enough, as the picture is a single
    // colour.
    QCOMPARE(MainWindow->windowIcon().pixmap(16, 16).toImage().pixel(8, 8),
             QColor(Qt::darkCyan).rgb());
}

int main(int argc, char* argv[])
{
    // Options a user might give; none of them may reach Qt.
    std::array<char*, 7> given{argv[0],
                               const_cast<char*>("-platform"),
                               const_cast<char*>("minimal"),
                               const_cast<char*>("-style"),
                               const_cast<char*>("nosuchstyle"),
                               const_cast<char*>("-reverse"),
                               nullptr};
    // The count leaves out the closing nullptr, as argc does: 7 entries, 6 arguments.
    formlib::Application->Initialize(int(given.size()) - 1, given.data());
    TestApplication test;
    // QtTest gets the real command line, so its own options still work though the application was
    // given another list.
    const int failed = QTest::qExec(&test, argc, argv);
    // The program's own way out, so that Qt is taken down before main returns.
    QTimer::singleShot(0, MainWindow, [] { MainWindow->Close(); });
    // The close queued above can only run once this loop does; queued after Run, it would never be
    // reached.
    formlib::Application->Run();
    // The number of failed tests becomes the exit code, so zero means that all passed.
    return failed;
}

#include "tst_application.moc"
