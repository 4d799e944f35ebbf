// SPDX-License-Identifier: GPL-3.0-or-later
// The definition reader on its own: value kinds, the object tree, and the messages for text
// that does not parse, hostile text included.
#include "formlib/definition/definitionparser.h"
#include "formlib/definition/edefinitionerror.h"
#include "sampledefinition.h"

#include <QtTest>
#include <limits>

// Feeds short definition texts to formlib::ParseDefinition and checks the tree of objects,
// properties and values that comes back, or the EDefinitionError thrown in its place. Qt Test runs
// the private slots in the order declared; a slot ending in _data fills a table, and the test it
// is named after runs once for each row. Texts written as raw bytes go through
// formlib::DecodeDefinition first, and its result is what the parser reads. The tests share no
// state, so each can be run alone.
class TestDefinition : public QObject {
    Q_OBJECT
private slots:
    void valueKinds();
    void objectTree();
    void indentationDoesNotMatter();
    void dottedNames_data();
    void dottedNames();
    void bytesSplitBySpace_data();
    void bytesSplitBySpace();
    void bytesKeepNoSpareRoom();
    void keywordsInAnyCase_data();
    void keywordsInAnyCase();
    void manyDistinctWords();
    void nulCharacters();
    void unreadableDefinitions_data();
    void unreadableDefinitions();
    void hostileDefinitions_data();
    void hostileDefinitions();
    void nestingUpToTheLimitParses();
    void characterCodesBeyondSixteenBits();
    void lastValuesBeforeTheLimits_data();
    void lastValuesBeforeTheLimits();
};

namespace {

// Objects nested `depth` deep, one per line, the innermost first to end.
QByteArray Nested(int depth)
{
    QByteArray text;
    for (int i = 0; i < depth; ++i)
        text += "object P" + QByteArray::number(i) + ": TPanel\n";
    for (int i = 0; i < depth; ++i)
        text += "end\n";
    return text;
}

} // namespace

// Reads one object holding a property of each value kind, then checks the values by position. A
// property added in the middle of the text shifts the indexes below it and, for what follows, the
// line numbers.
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
                                 "  X = $9aF\n"
                                 "  J = 'a' + 'b' +\n    'c'\n"
                                 "  D = {09fA}\n"
                                 "end\n",
                                 "KINDS");
    using Kind = formlib::DefinitionValue::Kind;
    const std::vector<formlib::DefinitionProperty>& p = root.properties;
    // A failed QCOMPARE returns from the test, so checking the size first keeps the indexes below
    // within the vector.
    QCOMPARE(p.size(), 12u);
    QCOMPARE(p[0].value.kind, Kind::Integer);
    QCOMPARE(p[0].value.integer, -42);
    // $ starts a hex number: $1F is 1 * 16 + 15 = 31.
    QCOMPARE(p[1].value.integer, 31);
    QCOMPARE(p[2].value.kind, Kind::String);
    // A doubled quote inside a string stands for one quote, and '+' joins the next string even
    // when that one is on another line.
    QCOMPARE(p[2].value.text, QString("don't stop"));
    // Character codes join the quoted parts beside them without a '+': 'x', #13, #10 and 'y' make
    // one string of four characters.
    QCOMPARE(p[3].value.text, QString("x\r\ny"));
    QCOMPARE(p[4].value.kind, Kind::Identifier);
    QCOMPARE(p[4].value.text, QString("clRed"));
    QCOMPARE(p[5].value.kind, Kind::Set);
    QVERIFY(p[5].value.items.isEmpty());
    QCOMPARE(p[6].value.items, QStringList({"fsBold", "fsItalic"}));
    QCOMPARE(p[7].value.kind, Kind::StringList);
    // Items of a list in round brackets are separated by space alone, so only a '+' tells a
    // continued item from a new one: three quoted strings give two items here.
    QCOMPARE(p[7].value.items, QStringList({"one", "twothree"}));
    QCOMPARE(p[8].value.kind, Kind::Binary);
    // The line breaks between the bytes are skipped, and the digits may be in either case.
    QCOMPARE(p[8].value.data, QByteArray::fromHex("0A54FF"));
    QCOMPARE(p[8].line, 13);
    QCOMPARE(p[9].value.integer, 0x9AF);
    QCOMPARE(p[10].value.text, QString("abc"));
    QCOMPARE(p[11].value.data, QByteArray::fromHex("09FA"));
}

// The indexes and the line number here are those of sample::complete, so an object or line added
// to that text has to be followed by a change here.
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
    // Goes down two levels, from the page control to its second child and that child's first, so a
    // child attached to the wrong parent would show.
    QCOMPARE(pages.children[1].children[0].name, QString("Group2"));
    // A character outside Latin-1 must come through as one character between its neighbours.
    QCOMPARE(root.children[0].properties[0].value.text, QString::fromUtf8("a\u0436b"));
}

void TestDefinition::indentationDoesNotMatter()
{
    // The word object after the value 1 ends A's own properties, and the first end closes B. C
    // therefore becomes a second child of A rather than a child of B, though its line is indented
    // deeper.
    const formlib::DefinitionObject root = formlib::ParseDefinition(
        "object A: TA Left = 1 object B: TB\nTop = 2 end\n      object C: TC end end", "FLAT");
    QCOMPARE(root.properties.size(), 1u);
    QCOMPARE(root.children.size(), 2u);
    QCOMPARE(root.children[0].properties[0].name, QString("Top"));
    // Top belongs to B but starts the second line of the text; lines are counted by line breaks,
    // not by objects.
    QCOMPARE(root.children[0].properties[0].line, 2);
    QCOMPARE(root.children[1].name, QString("C"));
}

// A dot joins two names into one, whatever the length of the part after it.
void TestDefinition::dottedNames_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("name");

    QTest::newRow("two long parts") << "Font.Height = 7"
                                    << "Font.Height";
    QTest::newRow("one letter after the dot") << "P.Q = 7"
                                              << "P.Q";
    // With no space before it, the sign comes straight after a part of one letter, so a reader
    // that looks too far past the dot would take '=' into the name or miss it.
    QTest::newRow("one letter after the dot, then the sign") << "P.Q=7"
                                                             << "P.Q";
    QTest::newRow("three parts of one letter") << "a.b.c = 7"
                                               << "a.b.c";
    QTest::newRow("underscore after the dot") << "Font._ = 7"
                                              << "Font._";
}

// Puts the row's property on the second line of an object and checks that the dotted name is read
// whole and the value after it is still found.
void TestDefinition::dottedNames()
{
    // QFETCH finds a column by the variable's name and type, so both must agree with the addColumn
    // call in the _data slot.
    QFETCH(QString, property);
    QFETCH(QString, name);
    const formlib::DefinitionObject root =
        formlib::ParseDefinition("object A: TA\n  " + property + "\nend\n", "TDOTS");
    QCOMPARE(root.properties.size(), 1u);
    QCOMPARE(root.properties[0].name, name);
    QCOMPARE(root.properties[0].line, 2);
    QCOMPARE(root.properties[0].value.integer, 7);
}

// Space may fall between the two digits of a byte as well as between bytes.
void TestDefinition::bytesSplitBySpace_data()
{
    QTest::addColumn<QString>("data");
    // The expected bytes are built from C strings, which end at the first zero byte. A row that
    // expects a zero byte would have to give the length as well.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("nextLine");

    QTest::newRow("a byte split by a line break") << "{0\n    A54}" << QByteArray("\x0a\x54") << 4;
    // Digits are paired in the order they come, not by the groups they are written in: C, 0A54f
    // gives C0, A5, 4F.
    QTest::newRow("a byte split by a space, then whole bytes")
        << "{C 0A54f}" << QByteArray("\xc0\xa5\x4f") << 3;
    QTest::newRow("every digit apart") << "{ 1 2\n3\n4 }" << QByteArray("\x12\x34") << 5;
}

void TestDefinition::bytesSplitBySpace()
{
    QFETCH(QString, data);
    QFETCH(QByteArray, bytes);
    QFETCH(int, nextLine);
    const formlib::DefinitionObject root =
        formlib::ParseDefinition("object A: TA\n  B = " + data + "\n  C = 1\nend\n", "TBYTES");
    QCOMPARE(root.properties.size(), 2u);
    QCOMPARE(root.properties[0].value.kind, formlib::DefinitionValue::Kind::Binary);
    QCOMPARE(root.properties[0].value.data, bytes);
    // Shows that line breaks inside the braces are counted; if they were skipped uncounted, errors
    // after a picture would name too early a line.
    QCOMPARE(root.properties[1].line, nextLine);
}

// The room made for a picture's bytes before they are read is the size of the rest of the text;
// the value keeps only what the bytes need.
void TestDefinition::bytesKeepNoSpareRoom()
{
    QString text = "object A: TA\n  B = {0A54}\n";
    // Each line added is at least 17 characters long, so more than 17,000 characters follow the
    // two bytes. Room left over from reading would then stand out clearly in the capacity.
    for (int i = 0; i < 1000; ++i)
        text += QString("  P%1 = 'padding'\n").arg(i);
    text += "end\n";
    const formlib::DefinitionObject root = formlib::ParseDefinition(text, "TROOM");
    const QByteArray& data = root.properties.at(0).value.data;
    QCOMPARE(data, QByteArray("\x0a\x54"));
    // Comparing the bytes alone would not notice spare room, as capacity is no part of equality.
    QCOMPARE(data.capacity(), 2);
}

// object and end are words of the syntax in any case where an object or its end can stand, and
// plain identifiers everywhere else.
void TestDefinition::keywordsInAnyCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("children");

    QTest::newRow("upper case") << "OBJECT A: TA\n  OBJECT B: TB\n  END\nEND"
                                << "A"
                                << "TA" << QStringList() << 1;
    // B ends on the line it starts on and C follows as its sibling, so both count as direct
    // children of A.
    QTest::newRow("mixed case") << "Object A: TA\n  oBjEcT B: TB eNd\n  object C: TC End\nEnD"
                                << "A"
                                << "TA" << QStringList() << 2;
    // After '=' the word end is a value and closes nothing; the last line still has to close A.
    QTest::newRow("as values") << "object A: TA\n  V = end\n  W = Object\nend"
                               << "A"
                               << "TA" << QStringList({"end", "Object"}) << 0;
    // Right after object comes a name and after the colon a class name, so end and object are
    // plain there. The other words only begin with a keyword, which must not be enough to match
    // one.
    QTest::newRow("as names") << "object end: object\n  objects = ending\n  ends = objected\nend"
                              << "end"
                              << "object" << QStringList({"ending", "objected"}) << 0;
}

// Compares the root's name, class and values, and counts its direct children; each property in
// these rows must have an identifier as its value.
void TestDefinition::keywordsInAnyCase()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QStringList, values);
    QFETCH(int, children);
    const formlib::DefinitionObject root = formlib::ParseDefinition(text, "TWORDS");
    QCOMPARE(root.name, name);
    QCOMPARE(root.className, className);
    QStringList read;
    for (const formlib::DefinitionProperty& p : root.properties) {
        QCOMPARE(p.value.kind, formlib::DefinitionValue::Kind::Identifier);
        read << p.value.text;
    }
    QCOMPARE(read, values);
    // The cast gives both sides the type int, as size() is unsigned.
    QCOMPARE(int(root.children.size()), children);
}

// Far more distinct words than a window's definition has: each is read back as spelled, and
// every use of a word shares its one copy.
void TestDefinition::manyDistinctWords()
{
    const int count = 3000;
    QString text = "object A: TA\n";
    // The first half uses P words as names and V words as values; the second half swaps them. Each
    // of the 6000 words thus occurs once in either role, and the sharing checked below has to
    // reach across names and values.
    for (int i = 0; i < count; ++i)
        text += QString("  P%1 = V%1\n").arg(i);
    for (int i = 0; i < count; ++i)
        text += QString("  V%1 = P%1\n").arg(i);
    text += "end\n";
    const formlib::DefinitionObject root = formlib::ParseDefinition(text, "TMANY");
    QCOMPARE(int(root.properties.size()), 2 * count);
    for (int i = 0; i < count; ++i) {
        const formlib::DefinitionProperty& first = root.properties[i];
        const formlib::DefinitionProperty& second = root.properties[count + i];
        QCOMPARE(first.name, QString("P%1").arg(i));
        QCOMPARE(first.value.text, QString("V%1").arg(i));
        // isSharedWith is true only when both strings use the same buffer, so equal text in two
        // copies fails. Sharing also proves the spelling of the second use, since the first was
        // compared just above.
        QVERIFY(second.name.isSharedWith(first.value.text));
        QVERIFY(second.value.text.isSharedWith(first.name));
    }
}

// A '\0' in the text is a character like any other: the text ends only at its last one.
void TestDefinition::nulCharacters()
{
    const QChar nul(u'\0');
    // The character is added as a QChar because a C string would end at it. The text holds it once
    // directly and once as the code #0, and T after it proves that reading went on.
    const formlib::DefinitionObject root = formlib::ParseDefinition(
        QString("object A: TA\n  S = 'a") + nul + "b'#0\n  T = 'c'\nend", "TNUL");
    QCOMPARE(root.properties.at(0).value.text, QString("a") + nul + "b" + nul);
    QCOMPARE(root.properties.at(1).value.text, QString("c"));
    // Outside a string it is an error: after a number, among hex digits, and between two names, in
    // that order.
    const QString outside[] = {QString("object A: TA\n  Left = 1") + nul + "\nend",
                               QString("object A: TA\n  B = {0A") + nul + "}\nend",
                               QString("object A") + nul + "B: TA\nend"};
    for (const QString& text : outside) {
        try {
            formlib::ParseDefinition(text, "TNUL");
            QFAIL("the definition parsed");
        } catch (const formlib::EDefinitionError& e) {
            // The expected line is worked out from the text: the line breaks before the character,
            // plus one. That gives 2 for the first two texts and 1 for the last.
            QCOMPARE(e.Line(), text.left(text.indexOf(nul)).count(u'\n') + 1);
            QVERIFY2(e.Reason().startsWith("unexpected character '"), qPrintable(e.Reason()));
        }
    }
}

void TestDefinition::unreadableDefinitions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("reason");

    const QString head = "object Sample: TSample\n";
    QTest::newRow("empty text") << "" << 1 << ""
                                << "expected object";
    QTest::newRow("text that is not an object") << "form Sample: TSample\nend" << 1 << ""
                                                << "expected object";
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
    QTest::newRow("value missing at the text's end") << head + "  Left =" << 2 << "Left"
                                                     << "expected a value";
    QTest::newRow("odd hex digits")
        << head + "  object Image1: TImage\n    Picture.Data = {\n      0A5}\n  end\nend" << 4
        << "Picture.Data"
        << "odd number of hex digits";
    // A half byte left over must count even when its value is 0; testing the leftover value in
    // place of the number of digits would let this one pass.
    QTest::newRow("odd hex digits, the last one 0")
        << head + "  Picture.Data = {\n    0A0}\nend" << 3 << "Picture.Data"
        << "odd number of hex digits";
    QTest::newRow("missing end") << head + "  Left = 1\n"
                                 << 3 << ""
                                 << "missing end of object";
    QTest::newRow("text after end") << head + "end\nend\n"
                                    << 3 << ""
                                    << "text after the final end";
    // A string must close on its own line; only '+' carries it on to the next.
    QTest::newRow("string broken across lines")
        << head + "  Caption = 'abc\n    def'\nend" << 2 << "Caption"
        << "unterminated string";
    // A dot belongs to a name only when a name follows it. Here the value is a alone, and the dot
    // is left over as a character that fits nowhere.
    QTest::newRow("dot not followed by a name") << head + "  Left = a.5\nend" << 2 << ""
                                                << "unexpected character '.'";
    QTest::newRow("digits run into letters") << head + "  Left = 12abc\nend" << 2 << "Left"
                                             << "malformed number";
    QTest::newRow("hex digits run into letters") << head + "  Left = $1G\nend" << 2 << "Left"
                                                 << "malformed number";
    // Arabic-Indic digits: Qt counts them as digits, a definition does not.
    QTest::newRow("number of another script's digits")
        << head + QString::fromUtf8("  Left = \u0663\nend") << 2 << "Left"
        << QString::fromUtf8("unexpected character '\u0663'");
    // Met after an ASCII digit, the foreign digit spoils the number, while at the start of a
    // value, as in the row above, it is an unexpected character.
    QTest::newRow("another script's digit after a digit")
        << head + QString::fromUtf8("  Left = 1\u0663\nend") << 2 << "Left"
        << "malformed number";
    QTest::newRow("character code of another script's digits")
        << head + QString::fromUtf8("  Caption = #\u0661\u0660\nend") << 2 << "Caption"
        << "malformed character code";
    QTest::newRow("minus without digits") << head + "  Left = -\nend" << 2 << "Left"
                                          << "expected digits";
    QTest::newRow("dollar without digits") << head + "  Left = $\nend" << 2 << "Left"
                                           << "expected digits";
    QTest::newRow("character code without digits") << head + "  Caption = #\nend" << 2 << "Caption"
                                                   << "malformed character code";
    // The end of the text ends an open string with the same message as a line break does.
    QTest::newRow("string cut at the text's end") << head + "  Caption = 'abc" << 2 << "Caption"
                                                  << "unterminated string";
    QTest::newRow("number in a string list")
        << head + "  Items.Strings = (\n    'a'\n    5)\nend" << 4 << "Items.Strings"
        << "expected a string or ')'";
    QTest::newRow("binary data cut at the text's end")
        << head + "  Picture.Data = {\n    0A54" << 3 << "Picture.Data"
        << "unterminated binary data";
    // Three digits are also an odd number, but the missing brace is what gets reported: the digits
    // are only judged once the data closes.
    QTest::newRow("binary data cut after half a byte")
        << head + "  Picture.Data = {\n    0A5" << 3 << "Picture.Data"
        << "unterminated binary data";
    QTest::newRow("name last in the text") << head + "  Left = 1\n  Top" << 3 << "Top"
                                           << "expected '='";
    // The property is known as soon as its name is read, before any '=', so the error can already
    // name Font.
    QTest::newRow("dot last in the text") << head + "  Left = 1\n  Font." << 3 << "Font"
                                          << "unexpected character '.'";
    // A number may be the last thing in the text; it is read in full, and what is reported is the
    // missing end.
    QTest::newRow("number last in the text") << head + "  Left = $1F" << 2 << ""
                                             << "missing end of object";
    QTest::newRow("character code last in the text") << head + "  Caption = #" << 2 << "Caption"
                                                     << "malformed character code";
    QTest::newRow("dot between a name and a number") << head + "  Left = a.5b\nend" << 2 << ""
                                                     << "unexpected character '.'";
    QTest::newRow("control character after a name")
        << head + QString::fromUtf8("  Left = a\u0080\nend") << 2 << ""
        << QString::fromUtf8("unexpected character '\u0080'");
    QTest::newRow("colon in binary data")
        << head + "  Picture.Data = {\n    0A:}\nend" << 3 << "Picture.Data"
        << "unexpected character ':' in binary data";
    QTest::newRow("another script's letter in binary data")
        << head + QString::fromUtf8("  Picture.Data = {\n    0A\u0436}\nend") << 3 << "Picture.Data"
        << QString::fromUtf8("unexpected character '\u0436' in binary data");
    QTest::newRow("control character in binary data")
        << head + QString::fromUtf8("  Picture.Data = {\n    0A\u0080}\nend") << 3 << "Picture.Data"
        << QString::fromUtf8("unexpected character '\u0080' in binary data");
    // G comes after a space that splits no byte, so the character is checked by itself wherever it
    // stands between digits.
    QTest::newRow("letter in binary data")
        << head + "  Picture.Data = {\n    0A G4}\nend" << 3 << "Picture.Data"
        << "unexpected character 'G' in binary data";
}

// Passes when the parser throws with the expected place and reason; the return in the handler is
// the way out on success, and reaching QFAIL means nothing was thrown.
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
        // The reason is compared by its beginning only, so a row may leave off the rest of a
        // message; the second argument prints the whole reason when it fails.
        QVERIFY2(e.Reason().startsWith(reason), qPrintable(e.Reason()));
        QVERIFY(QString::fromStdString(e.what()).startsWith(QString("TBROKEN, line %1").arg(line)));
        return;
    }
    QFAIL("the definition parsed");
}

// Bytes as they might come from a damaged or crafted file: each stops with a located error.
void TestDefinition::hostileDefinitions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("reason");

    const QByteArray head = "object Sample: TSample\n";
    const QString tooDeep = "objects nested more than 100 deep";
    QTest::newRow("nested 100,000 deep") << Nested(100000) << 101 << "" << tooDeep;
    QTest::newRow("nested one past the limit") << Nested(101) << 101 << "" << tooDeep;
    QTest::newRow("bad byte first in the text") << "\xff" + head + "end\n"
                                                << 1 << ""
                                                << "not valid UTF-8";
    QTest::newRow("bad byte after a blank first line") << "\n" + head + "  Caption = '\xff'\nend\n"
                                                       << 3 << ""
                                                       << "not valid UTF-8";
    QTest::newRow("bad byte on line 3") << head + "  Caption = 'fine'\n  Hint = 'A\xff'\nend\n"
                                        << 3 << ""
                                        << "not valid UTF-8";
    // \xd0 starts a sequence of two bytes, but a quote follows it. The error stays on the line of
    // the incomplete sequence.
    QTest::newRow("sequence cut at a line's end")
        << head + "  Caption = '\xd0'\n  Hint = 'x'\nend\n"
        << 2 << ""
        << "not valid UTF-8";
    // \xe2 announces three bytes and only two are there, so the text ends in the middle of a
    // character.
    QTest::newRow("sequence cut at the text's end") << head + "end\n\xe2\x82" << 3 << ""
                                                    << "not valid UTF-8";
    // \xc0\xaf spells '/' (0x2F) in two bytes where one is enough, a form UTF-8 forbids.
    QTest::newRow("overlong slash") << head + "\n\n  Caption = '\xc0\xaf'\nend\n"
                                    << 4 << ""
                                    << "not valid UTF-8";
    QTest::newRow("surrogate encoded as UTF-8") << head + "  Caption = '\xed\xa0\x80'\nend\n"
                                                << 2 << ""
                                                << "not valid UTF-8";
    // A 1 and sixteen zeros is 2 to the power 64, which would become 0 if the top bit were simply
    // dropped.
    QTest::newRow("hex integer past 64 bits") << head + "  Left = $10000000000000000\nend\n"
                                              << 2 << "Left"
                                              << "integer out of range";
    // A qint64 could hold this value, but its digits without the minus are one past the largest
    // integer, and the definition reader refuses it.
    QTest::newRow("most negative 64-bit integer") << head + "  Left = -9223372036854775808\nend\n"
                                                  << 2 << "Left"
                                                  << "integer out of range";
    QTest::newRow("one past the largest 64-bit integer")
        << head + "  Left = 9223372036854775808\nend\n"
        << 2 << "Left"
        << "integer out of range";
    // This is 2 to the power 63. Hex digits are not taken as a bit pattern, so it must not turn
    // into a negative number.
    QTest::newRow("hex one past the largest 64-bit integer")
        << head + "  Left = $8000000000000000\nend\n"
        << 2 << "Left"
        << "integer out of range";
    QTest::newRow("UTF-8 one past Unicode") << head + "  Caption = '\xf4\x90\x80\x80'\nend\n"
                                            << 2 << ""
                                            << "not valid UTF-8";
    // 55357 is 0xD83D, the first half of a pair, and a 'b' follows where the second half has to
    // be.
    QTest::newRow("lone high surrogate code") << head + "  Caption = 'a'#55357'b'\nend\n"
                                              << 2 << "Caption"
                                              << "a character code is half of a surrogate pair";
    // 56832 is 0xDE00, the second half of a pair with no first half before it.
    QTest::newRow("lone low surrogate code") << head + "  Caption = #56832\nend\n"
                                             << 2 << "Caption"
                                             << "a character code is half of a surrogate pair";
    // 1114112 is 0x110000, one past the last Unicode character.
    QTest::newRow("code past Unicode") << head + "  Caption = #1114112\nend\n"
                                       << 2 << "Caption"
                                       << "malformed character code";
    // The code has more digits than 64 bits can hold, so adding them up without a limit would
    // overflow and might land on a valid character.
    QTest::newRow("code of many digits") << head + "  Caption = #99999999999999999999999\nend\n"
                                         << 2 << "Caption"
                                         << "malformed character code";
}

void TestDefinition::hostileDefinitions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, property);
    QFETCH(QString, reason);
    try {
        // Decoding and parsing are both inside the try, as either may throw, and both get the name
        // because the error has to carry it.
        formlib::ParseDefinition(formlib::DecodeDefinition(bytes, "THOSTILE"), "THOSTILE");
    } catch (const formlib::EDefinitionError& e) {
        QCOMPARE(e.Definition(), QString("THOSTILE"));
        QCOMPARE(e.Line(), line);
        QCOMPARE(e.Property(), property);
        // Unlike unreadableDefinitions, the whole reason must match here, not just its beginning.
        QCOMPARE(e.Reason(), reason);
        return;
    }
    QFAIL("the definition parsed");
}

// Goes with the row of 101 objects in hostileDefinitions: together they fix the limit at exactly
// 100.
void TestDefinition::nestingUpToTheLimitParses()
{
    const formlib::DefinitionObject root =
        formlib::ParseDefinition(formlib::DecodeDefinition(Nested(100), "TDEEP"), "TDEEP");
    // The root counts as the first level, so 99 steps down through the first children give 100.
    int depth = 1;
    for (const formlib::DefinitionObject* o = &root; !o->children.empty(); o = &o->children[0])
        ++depth;
    QCOMPARE(depth, 100);
}

// A character beyond 16 bits is stored as the two codes of its surrogate pair, which may be
// split across a '+'; valid UTF-8 text decodes as it is, a leading byte order mark dropped.
void TestDefinition::characterCodesBeyondSixteenBits()
{
    // An \x escape takes in every hex digit that follows it. The mark can stand right before
    // object because o is not one; a letter from a to f there would become part of the escape.
    const QByteArray text = "\xef\xbb\xbfobject Sample: TSample\n"
                            "  Caption = '\xd0\xa2'#55357#56832\n"
                            "  Hint = 'x'#55357 +\n    #56832\nend\n";
    const formlib::DefinitionObject root =
        formlib::ParseDefinition(formlib::DecodeDefinition(text, "TCODES"), "TCODES");
    QCOMPARE(root.name, QString("Sample"));
    // 55357 and 56832 are 0xD83D and 0xDE00, which together make U+1F600, the four bytes f0 9f 98
    // 80 in UTF-8.
    QCOMPARE(root.properties.at(0).value.text, QString::fromUtf8("\xd0\xa2\xf0\x9f\x98\x80"));
    // The first half ends one piece and the second half begins the next, so halves can only be
    // judged once the pieces are joined; a check of each piece would refuse this text.
    QCOMPARE(root.properties.at(1).value.text, QString::fromUtf8("x\xf0\x9f\x98\x80"));
}

// The other side of each limit in hostileDefinitions: the last value that is still read.
void TestDefinition::lastValuesBeforeTheLimits_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qint64>("integer");
    QTest::addColumn<QString>("text");

    const qint64 largest = std::numeric_limits<qint64>::max();
    QTest::newRow("largest 64-bit integer")
        << QByteArray("9223372036854775807") << largest << QString();
    QTest::newRow("largest 64-bit integer in hex")
        << QByteArray("$7FFFFFFFFFFFFFFF") << largest << QString();
    // One above the value refused in hostileDefinitions, so integers reach equally far on both
    // sides of zero.
    QTest::newRow("least 64-bit integer but one")
        << QByteArray("-9223372036854775807") << -largest << QString();
    // U+10FFFF does not fit in one QChar, so this string holds two, a surrogate pair.
    const QString top = QString::fromUcs4(U"\U0010FFFF", 1);
    // Qt Test checks the type of each cell against its column, hence 0ll for the qint64 column; a
    // plain 0 is an int and would not be accepted.
    QTest::newRow("top of Unicode as a character code") << QByteArray("#1114111") << 0ll << top;
    QTest::newRow("top of Unicode as UTF-8") << QByteArray("'\xf4\x8f\xbf\xbf'") << 0ll << top;
}

// Sets the row's value as the only property of an object and checks either the integer or the
// text, along with the kind.
void TestDefinition::lastValuesBeforeTheLimits()
{
    QFETCH(QByteArray, value);
    QFETCH(qint64, integer);
    QFETCH(QString, text);
    const formlib::DefinitionObject root = formlib::ParseDefinition(
        formlib::DecodeDefinition("object A: TA\n  V = " + value + "\nend\n", "TLIMITS"),
        "TLIMITS");
    const formlib::DefinitionValue& v = root.properties.at(0).value;
    // A row that expects a text is checked as a string; the others are checked as integers.
    if (text.isEmpty()) {
        QCOMPARE(v.kind, formlib::DefinitionValue::Kind::Integer);
        QCOMPARE(v.integer, integer);
    } else {
        QCOMPARE(v.kind, formlib::DefinitionValue::Kind::String);
        QCOMPARE(v.text, text);
    }
}

// Supplies main(), which runs the slots above. The .moc file has to be included below because the
// class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestDefinition)
#include "tst_definition.moc"
