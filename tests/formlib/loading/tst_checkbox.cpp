// SPDX-License-Identifier: GPL-3.0-or-later
// Adding a control class. The check box is formlib/README.md's example, built from the README's
// own text: its stored properties, the ones every control has (TabStop among them), the font
// and colour, and its place in the focus order all work without a line of the layer changed.
// A class whose name is taken, or whose row does not fit it, is refused with a word on why.
#include "checkboxexample.h"
#include "formlib/controls/tbutton.h"
#include "formlib/controls/tlabel.h"
#include "formlib/definition/definitionvalue.h"
#include "formlib/definition/edefinitionerror.h"
#include "formlib/loading/controlregistry.h"
#include "testform.h"

#include <QLabel>
#include <QtTest>
#include <functional>
#include <stdexcept>

// A program's class under the name of one of the layer's.
class TLabel : public QLabel, public formlib::TControl {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr) : QLabel(parent), TControl(this) {}
};

namespace pupil {
// A program's class under the name of one added before, in a namespace of its own.
class TCheckBox : public QCheckBox, public formlib::TControl {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent = nullptr) : QCheckBox(parent), TControl(this) {}
};
} // namespace pupil

// A class with an integer property, whose row must give its range, and a string one.
class TCounter : public QLabel, public formlib::TControl {
    Q_OBJECT
    Q_PROPERTY(int Count READ Count WRITE SetCount)
    Q_PROPERTY(QString Title READ text WRITE setText)
public:
    explicit TCounter(QWidget* parent = nullptr) : QLabel(parent), TControl(this) {}
    int Count() const { return count_; }
    void SetCount(int count) { count_ = count; }

private:
    int count_ = 0;
};

// A class with properties a definition cannot set: a kind the loader has no stored form for,
// and one that can be read only.
class TDial : public QLabel, public formlib::TControl {
    Q_OBJECT
    Q_PROPERTY(double Angle READ Angle WRITE SetAngle)
    Q_PROPERTY(QString Shown READ text)
public:
    explicit TDial(QWidget* parent = nullptr) : QLabel(parent), TControl(this) {}
    double Angle() const { return angle_; }
    void SetAngle(double angle) { angle_ = angle; }

private:
    double angle_ = 0;
};

// A class whose integer property a definition stores as a text: its row reads it through a
// special property of the same name, which then needs no range.
class TGauge : public QLabel, public formlib::TControl {
    Q_OBJECT
    Q_PROPERTY(int Level READ Level WRITE SetLevel)
public:
    explicit TGauge(QWidget* parent = nullptr) : QLabel(parent), TControl(this) {}
    int Level() const { return level_; }
    void SetLevel(int level) { level_ = level; }

private:
    int level_ = 0;
};

using Registration = std::function<void()>;
Q_DECLARE_METATYPE(Registration)

class TestCheckBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { AddExampleCheckBox(); }
    void storedProperties();
    void tabStop_data();
    void tabStop();
    void unknownProperty();
    void refused_data();
    void refused();
    void rangeOfAddedClass_data();
    void rangeOfAddedClass();
    void everyRowFits();
    void specialInPlaceOfRange();
    void propertyNoDefinitionSets_data();
    void propertyNoDefinitionSets();
};

void TestCheckBox::refused_data()
{
    static constexpr formlib::StoredRange misspelt[] = {{"Count", {0, 9}}, {"Cuont", {0, 9}}};
    static constexpr formlib::StoredRange onString[] = {{"Count", {0, 9}}, {"Title", {0, 9}}};
    QTest::addColumn<Registration>("registration");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("a name of the layer's")
        << Registration([] { formlib::AddControlClass(formlib::ControlRow<TLabel>()); }) << "TLabel"
        << R"(the control class name "TLabel" is taken by formlib::TLabel: TLabel cannot have it)";
    QTest::newRow("a name added before")
        << Registration([] { formlib::AddControlClass(formlib::ControlRow<pupil::TCheckBox>()); })
        << "TCheckBox"
        << R"(the control class name "TCheckBox" is taken by TCheckBox: pupil::TCheckBox cannot have it)";
    QTest::newRow("the same class again")
        << Registration([] { formlib::AddControlClass(formlib::ControlRow<TCheckBox>()); })
        << "TCheckBox"
        << R"(the control class name "TCheckBox" is taken by TCheckBox: TCheckBox cannot have it)";
    QTest::newRow("an integer without a range")
        << Registration([] { formlib::AddControlClass(formlib::ControlRow<TCounter>()); })
        << "TCounter"
        << R"(TCounter: the integer property "Count" has no range in its row)";
    QTest::newRow("a range for no property")
        << Registration([] {
               formlib::AddControlClass(formlib::ControlRow<TCounter>({.ranges = misspelt}));
           })
        << "TCounter"
        << R"(TCounter: the range for "Cuont" is for no integer property the class declares)";
    QTest::newRow("a range for a string")
        << Registration([] {
               formlib::AddControlClass(formlib::ControlRow<TCounter>({.ranges = onString}));
           })
        << "TCounter"
        << R"(TCounter: the range for "Title" is for no integer property the class declares)";
}

void TestCheckBox::refused()
{
    QFETCH(Registration, registration);
    QFETCH(QString, name);
    QFETCH(QString, message);
    const formlib::ControlClass* const before = formlib::FindControlClass(name);
    try {
        registration();
        QFAIL("the class was added");
    } catch (const std::invalid_argument& e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
    // A definition goes on naming the class it named before, or none.
    QCOMPARE(formlib::FindControlClass(name), before);
}

void TestCheckBox::rangeOfAddedClass_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("loads");
    QTest::newRow("lowest") << 0 << true;
    QTest::newRow("highest") << 9 << true;
    QTest::newRow("below") << -1 << false;
    QTest::newRow("above") << 10 << false;
}

void TestCheckBox::rangeOfAddedClass()
{
    static constexpr formlib::StoredRange countRange[] = {{"Count", {0, 9}}};
    if (!formlib::FindControlClass("TCounter"))
        formlib::AddControlClass(formlib::ControlRow<TCounter>({.ranges = countRange}));
    QFETCH(int, count);
    QFETCH(bool, loads);
    TestForm form;
    const QString text =
        QString("object F: TTestForm\n  object C: TCounter\n    Count = %1\n  end\nend").arg(count);
    try {
        form.Load(text);
    } catch (const formlib::EDefinitionError& e) {
        QVERIFY2(!loads, e.what());
        QCOMPARE(e.Property(), QString("Count"));
        return;
    }
    QVERIFY2(loads, "a count out of its row's range loaded");
    QCOMPARE(form.Get<TCounter>("C")->Count(), count);
}

void TestCheckBox::everyRowFits()
{
    const QStringList faults = formlib::RegistryFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestCheckBox::specialInPlaceOfRange()
{
    static constexpr formlib::SpecialProperty levelAsText[] = {
        {"Level", [](QWidget* w, const formlib::DefinitionValue& v, formlib::PropertyContext& c) {
             static_cast<TGauge*>(w)->SetLevel(c.String(v).toInt());
         }}};
    formlib::AddControlClass(formlib::ControlRow<TGauge>({.special = levelAsText}));
    TestForm form;
    form.Load("object F: TTestForm\n  object G: TGauge\n    Level = '7'\n  end\nend");
    QCOMPARE(form.Get<TGauge>("G")->Level(), 7);
}

// A class may declare what it likes; a definition that sets what cannot be set stops there.
void TestCheckBox::propertyNoDefinitionSets_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a kind with no stored form") << "Angle = 5"
                                                << "Angle"
                                                << "no stored form for a double";
    QTest::newRow("read only") << "Shown = 'x'"
                               << "Shown"
                               << "the value does not take";
}

void TestCheckBox::propertyNoDefinitionSets()
{
    if (!formlib::FindControlClass("TDial"))
        formlib::AddControlClass(formlib::ControlRow<TDial>());
    QFETCH(QString, setting);
    QFETCH(QString, property);
    QFETCH(QString, reason);
    TestForm form;
    try {
        form.Load("object F: TTestForm\n  object D: TDial\n    " + setting + "\n  end\nend");
    } catch (const formlib::EDefinitionError& e) {
        QCOMPARE(e.Line(), 3);
        QCOMPARE(e.Property(), property);
        QCOMPARE(e.Reason(), reason);
        return;
    }
    QFAIL("a property no definition can set loaded");
}

void TestCheckBox::storedProperties()
{
    TestForm form;
    form.Load("object F: TTestForm\n  object Box: TCheckBox\n    Left = 16\n    Top = 8\n"
              "    Width = 120\n    Height = 17\n    Caption = 'Show hints'\n    Checked = True\n"
              "    Font.Style = [fsBold]\n    Color = clYellow\n  end\nend");
    auto* box = form.Get<TCheckBox>("Box");
    QVERIFY(form.isAncestorOf(box));
    QCOMPARE(box->geometry(), QRect(16, 8, 120, 17));
    QCOMPARE(box->text(), QString("Show hints"));
    QVERIFY(box->isChecked());
    QVERIFY(box->font().bold());
    QCOMPARE(box->palette().color(QPalette::Window), QColor(255, 255, 0));
    QVERIFY(box->autoFillBackground());
}

void TestCheckBox::tabStop_data()
{
    QTest::addColumn<QString>("tabStop");
    QTest::addColumn<QString>("firstFocus");
    QTest::addColumn<Qt::FocusPolicy>("policy");
    QTest::newRow("a Tab stop by nature") << ""
                                          << "Box" << Qt::StrongFocus;
    QTest::newRow("TabStop = True") << "    TabStop = True\n"
                                    << "Box" << Qt::StrongFocus;
    QTest::newRow("TabStop = False") << "    TabStop = False\n"
                                     << "Ok" << Qt::ClickFocus;
}

void TestCheckBox::tabStop()
{
    QFETCH(QString, tabStop);
    QFETCH(QString, firstFocus);
    QFETCH(Qt::FocusPolicy, policy);
    TestForm form;
    // The check box comes first in the Tab order; the button second.
    form.Load("object F: TTestForm\n  Width = 300\n  Height = 200\n"
              "  object Box: TCheckBox\n    Caption = 'a'\n" +
              tabStop +
              "  end\n  object Ok: TButton\n    Top = 40\n    Caption = 'OK'\n  end\nend");
    auto* box = form.Get<TCheckBox>("Box");
    QCOMPARE(box->focusPolicy(), policy);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Get<QWidget>(firstFocus));
    // Clicking takes the focus either way.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box);
}

void TestCheckBox::unknownProperty()
{
    TestForm form;
    try {
        form.Load("object F: TTestForm\n  object Box: TCheckBox\n    ModalResult = 1\n  end\nend");
    } catch (const formlib::EDefinitionError& e) {
        QCOMPARE(e.Line(), 3);
        QCOMPARE(e.Property(), QString("ModalResult"));
        QCOMPARE(e.Reason(), QString("unknown property"));
        return;
    }
    QFAIL("a button's property loaded on a check box");
}

QTEST_MAIN(TestCheckBox)
#include "tst_checkbox.moc"
