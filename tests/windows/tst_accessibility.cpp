// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets of the real windows through Qt's accessibility interfaces: the
// windows by role and caption, the test window's key instruction, the pages as the tabs of
// the strip with their questions, the questions on their choice groups, the choices with their
// places, the title window's panel caption and picture, and the two lines of the results.
#include "formlib/controls/tbutton.h"
#include "formlib/controls/timage.h"
#include "formlib/controls/tlabel.h"
#include "formlib/controls/tpagecontrol.h"
#include "formlib/controls/tpanel.h"
#include "formlib/controls/tradiogroup.h"
#include "formlib/controls/ttabsheet.h"
#include "formlib/form/tform.h"
#include "pupil.h"
#include "quiz/scoring.h"
#include "windows/P_Res.h"
#include "windows/P_Test.h"
#include "windows/P_Titul.h"

#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(face);
    return face;
}

// The first object below root, as a screen reader walks the tree, with that role and name.
QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role, const QString& name)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child->role() == role && child->text(QAccessible::Name) == name)
            return child;
        if (QAccessibleInterface* found = Find(child, role, name))
            return found;
    }
    return nullptr;
}

// The object that a label says it labels.
QObject* LabelFor(QObject* label)
{
    const auto labelled = Accessible(label)->relations(QAccessible::Labelled);
    return labelled.isEmpty() ? nullptr : labelled.first().first->object();
}

// The static texts below root, in the order a screen reader reads them.
QStringList Texts(QAccessibleInterface* root)
{
    QStringList texts;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child->role() == QAccessible::StaticText)
            texts << child->text(QAccessible::Name);
        texts << Texts(child);
    }
    return texts;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pupil::StartProgram();
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    void windows_data()
    {
        QTest::addColumn<formlib::TForm*>("form");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("title") << static_cast<formlib::TForm*>(Form1) << QAccessible::Window
                               << "Тест по химии КСОШ №3";
        // The caption shown is the teacher's name; the name heard says what the window is.
        QTest::newRow("test") << static_cast<formlib::TForm*>(U_Test) << QAccessible::Dialog
                              << "Тест по химии, 20 вопросов. Тальмина Р.А.";
        // A dialog while it is shown modally; see results().
        QTest::newRow("results") << static_cast<formlib::TForm*>(U_Res) << QAccessible::Window
                                 << "Результат";
    }

    void windows()
    {
        QFETCH(formlib::TForm*, form);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QAccessibleInterface* window = Accessible(form);
        QCOMPARE(window->role(), role);
        QCOMPARE(window->text(QAccessible::Name), name);
        QCOMPARE(window->parent()->role(), QAccessible::Application);
    }

    // The captions the windows show stay as they are, whatever a screen reader hears.
    void captionsShownStay()
    {
        QCOMPARE(U_Test->windowTitle(), QString("Тальмина Р.А."));
        QCOMPARE(U_Test->PageControl1->tabBar()->tabText(19), QString("B 20"));
        QCOMPARE(Form1->windowTitle(), QString("Тест по химии КСОШ №3"));
    }

    // Opening, the title window tells what its labels and its panel show, in reading order.
    void titleWindowDescribesItself()
    {
        const QString description = Accessible(Form1)->text(QAccessible::Description);
        int at = 0;
        for (const char* part : {"Электронный тест по химии", "Периодическая система",
                                 "химических элементов", "Д.И.Менделеева", "Тальминой Р.А.",
                                 "Кедровская средне общеобразовательная школа №3"}) {
            const int found = int(description.indexOf(QString::fromUtf8(part), at));
            QVERIFY2(found >= 0, part);
            at = found;
        }
    }

    void titlePanelIsText()
    {
        QAccessibleInterface* panel = Find(Accessible(Form1), QAccessible::StaticText,
                                           "Кедровская средне общеобразовательная школа №3");
        QVERIFY(panel);
        QCOMPARE(panel->object(), Form1->Panel1);
    }

    void titlePictureIsDescribed()
    {
        const QString description = "Модель атома натрия над периодической таблицей";
        QAccessibleInterface* picture =
            Find(Accessible(Form1), QAccessible::Graphic, "Модель атома натрия");
        QVERIFY(picture);
        QCOMPARE(picture->object(), Form1->Image1);
        QCOMPARE(picture->text(QAccessible::Description), description);
        QVERIFY(picture->imageInterface());
        QCOMPARE(picture->imageInterface()->imageDescription(), description);
        QCOMPARE(picture->imageInterface()->imageSize(), Form1->Image1->Picture().size());
        // The hint is not shown on the screen.
        QVERIFY(Form1->Image1->toolTip().isEmpty());
    }

    void pages_data()
    {
        QTest::addColumn<int>("question");
        for (int n = 1; n <= quiz::QuestionCount; ++n)
            QTest::addRow("page %d", n) << n;
    }

    // Each page is its tab in the strip, named by its caption in Cyrillic letters and its
    // place among the twenty, and described by its question and then its choices with what is
    // chosen; its choice group is named by the question, which labels it, and each choice has
    // its own name and its place among the four, with no second label.
    void pages()
    {
        QFETCH(int, question);
        const int i = question - 1;
        QAccessibleInterface* tabs = Accessible(U_Test->PageControl1->tabBar());
        QAccessibleInterface* page = tabs->child(i);
        QCOMPARE(page->object(), U_Test->TabSheet[i]);
        QCOMPARE(page->role(), QAccessible::PageTab);
        QCOMPARE(page->text(QAccessible::Name), QString("В %1, %1 из 20").arg(question));

        const QString text = U_Test->Label[i]->Caption();
        const QString choices = "Ответы: " + U_Test->RadioGroup[i]->Items().join(", ");
        QCOMPARE(page->text(QAccessible::Description),
                 text + "\n" + choices + "; ничего не выбрано");
        QVERIFY(Find(page, QAccessible::StaticText, text));
        QCOMPARE(LabelFor(U_Test->Label[i]), U_Test->RadioGroup[i]);
        QAccessibleInterface* group = Find(page, QAccessible::Grouping, text + " " + choices);
        QVERIFY2(group, "no choice group on the page named by its question");
        QCOMPARE(group->object(), U_Test->RadioGroup[i]);
        QCOMPARE(group->childCount(), quiz::ChoiceCount);
        for (int choice = 0; choice < quiz::ChoiceCount; ++choice) {
            QAccessibleInterface* button = group->child(choice);
            QCOMPARE(button->role(), QAccessible::RadioButton);
            QCOMPARE(button->text(QAccessible::Name), U_Test->RadioGroup[i]->Items().at(choice));
            QCOMPARE(button->text(QAccessible::Description),
                     QString("%1 из %2").arg(choice + 1).arg(quiz::ChoiceCount));
            QVERIFY(button->relations(QAccessible::Label).isEmpty());
        }
    }

    // The test window's description tells the keys; it is not drawn, not even as a tool tip.
    void testWindowTellsTheKeys()
    {
        const QString description = Accessible(U_Test)->text(QAccessible::Description);
        for (const char* key : {"1 до 4", "стрелки", "Ctrl+Tab", "Ctrl+Shift+Tab", "Esc"})
            QVERIFY2(description.contains(QString::fromUtf8(key)), key);
        QVERIFY(U_Test->toolTip().isEmpty());
    }

    // A pupil picks the first choice of page 1 with its key, goes back to the tabs and tabs to
    // the choice again: the focus that a screen reader follows is on it, inside the group named
    // by the question, with its place. On the strip the focus is on page 1's tab.
    void focusedChoiceSaysItsQuestion()
    {
        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [&] {
                pupil::Press(Qt::Key_1);
                pupil::Press(Qt::Key_Tab, Qt::ShiftModifier);
                QCOMPARE(QApplication::focusWidget(), U_Test->PageControl1->tabBar());
                QAccessibleInterface* strip = Accessible(U_Test->PageControl1->tabBar());
                QVERIFY(strip->state().focused);
                QCOMPARE(strip->text(QAccessible::Name), QString("В 1, 1 из 20"));
                QVERIFY(!strip->child(0)->state().focused);
                QVERIFY(!Accessible(U_Test->PageControl1)->state().focused);
                pupil::Press(Qt::Key_Tab);
                QAccessibleInterface* focus = Accessible(U_Test)->focusChild();
                QVERIFY(focus);
                QCOMPARE(focus->object(), U_Test->RadioGroup[0]->ItemButton(0));
                QCOMPARE(focus->role(), QAccessible::RadioButton);
                QCOMPARE(focus->text(QAccessible::Name), QString("K"));
                QCOMPARE(focus->text(QAccessible::Description), QString("1 из 4"));
                QVERIFY(focus->state().focused);
                QVERIFY(focus->state().checked);
                QCOMPARE(focus->parent()->text(QAccessible::Name),
                         QString("Символ химического элемента калия: Ответы: K, Ca, Kr, Cd"));
                QCOMPARE(focus->parent()->text(QAccessible::Description), QString("выбрано: K"));
                U_Test->Close();
            });
    }

    // The results window, shown modally over the test, is a dialog whose two lines read as
    // text and, both, as its description.
    void results()
    {
        QAccessible::Role role = QAccessible::NoRole;
        QStringList lines;
        QString description;
        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [&] {
                pupil::Press(Qt::Key_1);
                pupil::WhileModal(
                    U_Res, [] { pupil::Press(Qt::Key_Escape); },
                    [&] {
                        role = Accessible(U_Res)->role();
                        lines = Texts(Accessible(U_Res));
                        description = Accessible(U_Res)->text(QAccessible::Description);
                        pupil::Press(Qt::Key_Return);
                    });
            });
        QCOMPARE(role, QAccessible::Dialog);
        QCOMPARE(lines, QStringList({"Ваш балл 1", "Повторите тему"}));
        QCOMPARE(description, QString("Ваш балл 1\nПовторите тему"));
    }

    void helpIsTheDescription_data()
    {
        QTest::addColumn<formlib::TForm*>("form");
        QTest::newRow("title") << static_cast<formlib::TForm*>(Form1);
        QTest::newRow("test") << static_cast<formlib::TForm*>(U_Test);
        QTest::newRow("results") << static_cast<formlib::TForm*>(U_Res);
    }

    // Everything described gives its description as its help text too, for the screen readers
    // on Windows that read only the one: the keys, the pages, the groups, the choices' places,
    // the picture.
    void helpIsTheDescription()
    {
        QFETCH(formlib::TForm*, form);
        int described = 0;
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* face) {
            const QString description = face->text(QAccessible::Description);
            if (!description.isEmpty())
                ++described;
            QCOMPARE(face->text(QAccessible::Help), description);
            for (int i = 0; i < face->childCount(); ++i)
                walk(face->child(i));
        };
        walk(Accessible(form));
        QVERIFY(described > 0 || form == U_Res);
    }

    // Qt's own names of its parts come in Russian: the tab strip's scroll arrows (children of
    // the strip only while they show).
    void qtNamesInRussian()
    {
        QStringList arrows;
        for (QToolButton* arrow : U_Test->PageControl1->tabBar()->findChildren<QToolButton*>())
            arrows << Accessible(arrow)->text(QAccessible::Name);
        QCOMPARE(arrows, QStringList({"Прокрутить влево", "Прокрутить вправо"}));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
