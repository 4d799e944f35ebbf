// Hostile definitions: each must stop with a definition error that names the definition, the
// line and (where a property is at fault) the property, and none may reach undefined
// behaviour, a stack overflow or a huge allocation on the way.

#include "formlib/definition/edefinitionerror.h"
#include "testform.h"

#include <QTest>

namespace {

// A definition of a form holding one control of `className` with `properties`.
QByteArray OneControl(const QByteArray& className, const QByteArray& properties)
{
    return "object F: TTestForm\n  object C: " + className + "\n" + properties + "  end\nend\n";
}

// Objects nested `depth` deep, each a panel inside the one before.
QByteArray Nested(int depth)
{
    QByteArray text = "object F: TTestForm\n";
    for (int i = 0; i < depth; ++i)
        text += "object P" + QByteArray::number(i) + ": TPanel\n";
    for (int i = 0; i <= depth; ++i)
        text += "end\n";
    return text;
}

} // namespace

class TestHostile : public QObject {
    Q_OBJECT

private slots:
    // line 0: any line that holds an `object`; property empty: none is at fault.
    void stopsWithALocatedError_data()
    {
        QTest::addColumn<QByteArray>("definition");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("property");
        QTest::newRow("font height of the least int")
            << OneControl("TLabel", "    Font.Height = -2147483648\n") << 3 << "Font.Height";
        QTest::newRow("form font height of the least int")
            << QByteArray("object F: TTestForm\n  Font.Height = -2147483648\nend\n") << 2
            << "Font.Height";
        QTest::newRow("border width of the greatest int")
            << OneControl("TPanel", "    BorderWidth = 2147483647\n") << 3 << "BorderWidth";
        QTest::newRow("border width below zero")
            << OneControl("TPanel", "    BorderWidth = -2147483647\n") << 3 << "BorderWidth";
        QTest::newRow("left of the greatest int")
            << OneControl("TButton", "    Left = 2147483647\n    Width = 10\n") << 3 << "Left";
        QTest::newRow("right edge past the greatest int")
            << OneControl("TButton", "    Left = 2147483600\n    Width = 1000\n") << 4 << "Width";
        QTest::newRow("top of the least int")
            << OneControl("TLabel", "    Top = -2147483648\n") << 3 << "Top";
        QTest::newRow("height of the greatest int")
            << OneControl("TRadioGroup", "    Height = 2147483647\n") << 3 << "Height";
        QTest::newRow("form width of the greatest int")
            << QByteArray("object F: TTestForm\n  Width = 2147483647\nend\n") << 2 << "Width";
        QTest::newRow("form client height of the least int")
            << QByteArray("object F: TTestForm\n  ClientHeight = -2147483648\nend\n") << 2
            << "ClientHeight";
        QTest::newRow("integer past 64 bits")
            << OneControl("TLabel", "    Left = 99999999999999999999999\n") << 3 << "Left";
        QTest::newRow("objects nested five thousand deep") << Nested(5000) << 0 << "";
        QTest::newRow("caption that is not UTF-8")
            << QByteArray("object F: TTestForm\n  Caption = 'caf\xc3\x28 \xff\xfe'\nend\n") << 2
            << "Caption";
        QTest::newRow("object name that is not UTF-8")
            << QByteArray("object F: TTestForm\n  object \xe2\x82: TLabel\n  end\nend\n") << 2
            << "";
    }

    void stopsWithALocatedError()
    {
        QFETCH(QByteArray, definition);
        QFETCH(int, line);
        QFETCH(QString, property);
        TestForm form;
        try {
            form.Load(QString::fromUtf8(definition));
            QFAIL("the definition was loaded");
        } catch (const formlib::EDefinitionError& e) {
            QCOMPARE(e.Definition(), QString("TTESTFORM"));
            if (line > 0) {
                QCOMPARE(e.Line(), line);
            } else {
                const QList<QByteArray> lines = definition.split('\n');
                QVERIFY2(e.Line() >= 1 && e.Line() <= lines.size(), e.what());
                QVERIFY2(lines.at(e.Line() - 1).trimmed().startsWith("object"), e.what());
            }
            QCOMPARE(e.Property(), property);
            QVERIFY2(!e.Reason().isEmpty(), e.what());
        }
    }
};

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
