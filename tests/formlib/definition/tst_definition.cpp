// The definition reader on its own: value kinds, the object tree, and the messages for text
// that does not parse.
#include "formlib/definition/definitionparser.h"
#include "formlib/definition/edefinitionerror.h"
#include "sampledefinition.h"

#include <QtTest>

class TestDefinition : public QObject {
    Q_OBJECT
private slots:
    void valueKinds();
    void objectTree();
    void indentationDoesNotMatter();
    void unreadableDefinitions_data();
    void unreadableDefinitions();
};

void TestDefinition::valueKinds()
{
    const formlib::DefinitionObject root =
        formlib::ParseDefinition("object A: TA\n"
                                 "  N = -42\n"
                                 "  H = $1F\n"
                                 "  S = 'don''t' + \n    ' stop'\n"
                                 "  C = 'x'#13#10'y'\n"
                                 "  I = clRed\n"
                                 "  E = []\n"
                                 "  F = [fsBold, fsItalic]\n"
                                 "  L = (\n    'one'\n    'two' + 'three')\n"
                                 "  B = {\n    0A54\n    ff}\n"
                                 "end\n",
                                 "KINDS");
    using Kind = formlib::DefinitionValue::Kind;
    const std::vector<formlib::DefinitionProperty>& p = root.properties;
    QCOMPARE(p.size(), 9u);
    QCOMPARE(p[0].value.kind, Kind::Integer);
    QCOMPARE(p[0].value.integer, -42);
    QCOMPARE(p[1].value.integer, 31);
    QCOMPARE(p[2].value.kind, Kind::String);
    QCOMPARE(p[2].value.text, QString("don't stop"));
    QCOMPARE(p[3].value.text, QString("x\r\ny"));
    QCOMPARE(p[4].value.kind, Kind::Identifier);
    QCOMPARE(p[4].value.text, QString("clRed"));
    QCOMPARE(p[5].value.kind, Kind::Set);
    QVERIFY(p[5].value.items.isEmpty());
    QCOMPARE(p[6].value.items, QStringList({"fsBold", "fsItalic"}));
    QCOMPARE(p[7].value.kind, Kind::StringList);
    QCOMPARE(p[7].value.items, QStringList({"one", "twothree"}));
    QCOMPARE(p[8].value.kind, Kind::Binary);
    QCOMPARE(p[8].value.data, QByteArray::fromHex("0A54FF"));
    QCOMPARE(p[8].line, 13);
}

void TestDefinition::objectTree()
{
    const formlib::DefinitionObject root = formlib::ParseDefinition(sample::complete, "TSAMPLE");
    QCOMPARE(root.name, QString("Sample"));
    QCOMPARE(root.className, QString("TSample"));
    QCOMPARE(root.properties.front().value.text, QString("It's joined"));
    QCOMPARE(root.children.size(), 4u);
    const formlib::DefinitionObject& pages = root.children[3];
    QCOMPARE(pages.className, QString("TPageControl"));
    QCOMPARE(pages.line, 14);
    QCOMPARE(pages.children.size(), 2u);
    QCOMPARE(pages.children[1].children[0].name, QString("Group2"));
    QCOMPARE(root.children[0].properties[0].value.text, QString::fromUtf8("a\u0436b"));
}

void TestDefinition::indentationDoesNotMatter()
{
    const formlib::DefinitionObject root = formlib::ParseDefinition(
        "object A: TA Left = 1 object B: TB\nTop = 2 end\n      object C: TC end end", "FLAT");
    QCOMPARE(root.properties.size(), 1u);
    QCOMPARE(root.children.size(), 2u);
    QCOMPARE(root.children[0].properties[0].name, QString("Top"));
    QCOMPARE(root.children[0].properties[0].line, 2);
    QCOMPARE(root.children[1].name, QString("C"));
}

void TestDefinition::unreadableDefinitions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("reason");

    const QString head = "object Sample: TSample\n";
    QTest::newRow("set without comma")
        << head + "  Font.Style = [fsBold fsItalic]\nend" << 2 << "Font.Style"
        << "expected ',' or ']'";
    QTest::newRow("unterminated string") << head + "  Caption = 'abc\nend" << 2 << "Caption"
                                         << "unterminated string";
    QTest::newRow("plus without string")
        << head + "  Caption = 'abc' +\n    5\nend" << 3 << "Caption"
        << "expected a string after '+'";
    QTest::newRow("missing equals") << head + "  Left 5\nend" << 2 << "Left"
                                    << "expected '='";
    QTest::newRow("missing value") << head + "  Left = ]\nend" << 2 << "Left"
                                   << "expected a value";
    QTest::newRow("odd hex digits")
        << head + "  object Image1: TImage\n    Picture.Data = {\n      0A5}\n  end\nend" << 4
        << "Picture.Data"
        << "odd number of hex digits";
    QTest::newRow("missing end") << head + "  Left = 1\n"
                                 << 3 << ""
                                 << "missing end of object";
    QTest::newRow("text after end") << head + "end\nend\n"
                                    << 3 << ""
                                    << "text after the final end";
}

void TestDefinition::unreadableDefinitions()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, property);
    QFETCH(QString, reason);
    try {
        formlib::ParseDefinition(text, "TBROKEN");
    } catch (const formlib::EDefinitionError& e) {
        QCOMPARE(e.Definition(), QString("TBROKEN"));
        QCOMPARE(e.Line(), line);
        QCOMPARE(e.Property(), property);
        QVERIFY2(e.Reason().startsWith(reason), qPrintable(e.Reason()));
        QVERIFY(QString::fromStdString(e.what()).startsWith(QString("TBROKEN, line %1").arg(line)));
        return;
    }
    QFAIL("the definition parsed");
}

QTEST_MAIN(TestDefinition)
#include "tst_definition.moc"
