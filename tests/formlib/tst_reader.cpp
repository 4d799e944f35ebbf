// The definition reader and loader: value kinds, the object tree, binding of members and
// handlers, and the messages for broken definitions.
#include "formlib/definitionparser.h"
#include "formlib/edefinitionerror.h"
#include "formlib/formbuilder.h"
#include "formlib/tbutton.h"
#include "formlib/tformbindings.h"
#include "formlib/timage.h"
#include "formlib/tlabel.h"
#include "formlib/tpagecontrol.h"
#include "formlib/tradiogroup.h"
#include "formlib/ttabsheet.h"

#include <QtTest>

namespace {

// Runs definition texts through the parser alone and through the whole form loader, and checks
// both what they build and how they fail. The sample form supplies the binding table that turns
// object names into member pointers and handler names into calls. One complete text serves both
// the tree test and the load test, while a table pairs each broken text with the line, property
// and message its exception must carry. Each load gets a fresh form, so bindings and click counts
// do not carry over.
class TSample : public formlib::TForm {
public:
    formlib::TLabel* Label1 = nullptr;
    formlib::TButton* Button1 = nullptr;
    formlib::TImage* Image1 = nullptr;
    formlib::TPageControl* Pages = nullptr;
    // Array members are numbered from 1 in a definition and from 0 here: Sheet1 lands in Sheet[0]
    // and Sheet2 in Sheet[1].
    std::array<formlib::TTabSheet*, 2> Sheet{};
    std::array<formlib::TRadioGroup*, 2> Group{};
    int clicks = 0;
    int keys = 0;

    void ButtonClick() { ++clicks; }
    void FormKeyDown(int&, Qt::KeyboardModifiers) { ++keys; }

private:
    const formlib::TBindings& Bindings() const override
    {
        // The table holds names and pointers to members, not addresses inside one form, so a
        // single static copy serves every TSample and outlives the returned reference. A control
        // or handler that a definition names must be listed here, or the load fails with an
        // unknown member or handler.
        static const formlib::TFormBindings<TSample> bindings{
            {formlib::Member("Label1", &TSample::Label1),
             formlib::Member("Button1", &TSample::Button1),
             formlib::Member("Image1", &TSample::Image1), formlib::Member("Pages", &TSample::Pages),
             formlib::Members("Sheet", &TSample::Sheet),
             formlib::Members("Group", &TSample::Group)},
            {formlib::Handler("ButtonClick", &TSample::ButtonClick),
             formlib::Handler("FormKeyDown", &TSample::FormKeyDown)}};
        return bindings;
    }
};

// Everything TSample needs; the broken texts below each spoil one thing.
const char* const complete = R"(object Sample: TSample
  Caption = 'It''s ' +
    'joined'
  KeyPreview = True
  OnKeyDown = FormKeyDown
  object Label1: TLabel
    Caption = 'a'#1078'b'
  end
  object Button1: TButton
    OnClick = ButtonClick
  end
  object Image1: TImage
  end
  object Pages: TPageControl
    ActivePage = Sheet2
    object Sheet1: TTabSheet
      object Group1: TRadioGroup
        ItemIndex = 1
        Items.Strings = (
          'x'
          'y')
      end
    end
    object Sheet2: TTabSheet
      object Group2: TRadioGroup
      end
    end
  end
end
)";

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot it is named after and is not run as a test itself.
class TestReader : public QObject {
    Q_OBJECT
private slots:
    void valueKinds();
    void objectTree();
    void indentationDoesNotMatter();
    void loadsAndBindsEverything();
    void brokenDefinitions_data();
    void brokenDefinitions();
};

void TestReader::valueKinds()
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
    // A dollar sign marks a hexadecimal integer: $1F is 1 * 16 + 15 = 31.
    QCOMPARE(p[1].value.integer, 31);
    QCOMPARE(p[2].value.kind, Kind::String);
    // A doubled quote stands for one quote, and the plus sign joins a literal that starts on the
    // next line.
    QCOMPARE(p[2].value.text, QString("don't stop"));
    // Character codes stand directly against the quoted parts with no plus sign, so the value is
    // x, CR, LF, y.
    QCOMPARE(p[3].value.text, QString("x\r\ny"));
    QCOMPARE(p[4].value.kind, Kind::Identifier);
    QCOMPARE(p[4].value.text, QString("clRed"));
    QCOMPARE(p[5].value.kind, Kind::Set);
    QVERIFY(p[5].value.items.isEmpty());
    QCOMPARE(p[6].value.items, QStringList({"fsBold", "fsItalic"}));
    QCOMPARE(p[7].value.kind, Kind::StringList);
    // Items are not separated by commas, so the plus sign decides where one ends: 'two' + 'three'
    // is a single item and the list holds two.
    QCOMPARE(p[7].value.items, QStringList({"one", "twothree"}));
    QCOMPARE(p[8].value.kind, Kind::Binary);
    // Hex digits may break across lines and use either case: 0A54 and ff join into three bytes.
    QCOMPARE(p[8].value.data, QByteArray::fromHex("0A54FF"));
    QCOMPARE(p[8].line, 13);
}

// Uses the parser without a form, so class names are plain text here and no control is created or
// bound.
void TestReader::objectTree()
{
    const formlib::DefinitionObject root = formlib::ParseDefinition(complete, "TSAMPLE");
    QCOMPARE(root.name, QString("Sample"));
    QCOMPARE(root.className, QString("TSample"));
    QCOMPARE(root.properties.front().value.text, QString("It's joined"));
    QCOMPARE(root.children.size(), 4u);
    // Children keep the order of the text: Label1, Button1, Image1, then Pages at index 3.
    const formlib::DefinitionObject& pages = root.children[3];
    QCOMPARE(pages.className, QString("TPageControl"));
    QCOMPARE(pages.line, 14);
    QCOMPARE(pages.children.size(), 2u);
    QCOMPARE(pages.children[1].children[0].name, QString("Group2"));
    // The code in the text is decimal and the one here hexadecimal: 1078 is 0x436.
    QCOMPARE(root.children[0].properties[0].value.text, QString::fromUtf8("a\u0436b"));
}

// Only the keywords carry structure: each end closes the innermost open object. The first end
// closes B, the second C and the last A, which makes B and C siblings.
void TestReader::indentationDoesNotMatter()
{
    const formlib::DefinitionObject root = formlib::ParseDefinition(
        "object A: TA Left = 1 object B: TB\nTop = 2 end\n      object C: TC end end", "FLAT");
    QCOMPARE(root.properties.size(), 1u);
    QCOMPARE(root.children.size(), 2u);
    QCOMPARE(root.children[0].properties[0].name, QString("Top"));
    QCOMPARE(root.children[0].properties[0].line, 2);
    QCOMPARE(root.children[1].name, QString("C"));
}

void TestReader::loadsAndBindsEverything()
{
    TSample form;
    formlib::LoadForm(form, complete, "TSAMPLE");
    QCOMPARE(form.Caption(), QString("It's joined"));
    QVERIFY(form.Label1);
    QCOMPARE(form.Label1->objectName(), QString("Label1"));
    QCOMPARE(form.Label1->Caption(), QString::fromUtf8("a\u0436b"));
    QVERIFY(form.Pages);
    QCOMPARE(form.Pages->PageCount(), 2);
    QCOMPARE(form.Sheet[0], form.Pages->Pages(0));
    QCOMPARE(form.Sheet[1], form.Pages->Pages(1));
    // ActivePage names Sheet2 before that object appears in the text, so the name can be resolved
    // only once the pages exist.
    QCOMPARE(form.Pages->ActivePage(), form.Sheet[1]);
    QCOMPARE(form.Group[0]->objectName(), QString("Group1"));
    QCOMPARE(form.Group[0]->parentWidget(), form.Sheet[0]);
    // ItemIndex also comes before its Items.Strings, so it has to be judged against the finished
    // list of two items, not the list as it stood at that point.
    QCOMPARE(form.Group[0]->ItemIndex(), 1);
    // Group2 sets no ItemIndex, and -1 means that nothing is selected.
    QCOMPARE(form.Group[1]->ItemIndex(), -1);
    // Checked before the click, so that a handler fired by the loading itself would be noticed.
    QCOMPARE(form.clicks, 0);
    form.Button1->Click();
    QCOMPARE(form.clicks, 1);
}

// Values in a row follow the order of the columns. None of these texts has an object for every
// member of TSample, yet only one row expects that complaint, so the loader must report missing
// objects after the other errors.
void TestReader::brokenDefinitions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("reason");

    const QString head = "object Sample: TSample\n";
    QTest::newRow("misspelt property") << head + "  Font.Heigth = -11\nend" << 2 << "Font.Heigth"
                                       << "unknown property";
    QTest::newRow("property of another class")
        << head + "  object Label1: TLabel\n    ModalResult = 1\n  end\nend" << 3 << "ModalResult"
        << "unknown property";
    QTest::newRow("string for integer") << head + "  Left = '5'\nend" << 2 << "Left"
                                        << "expected an integer";
    // The value is above 2147483647, the largest 32-bit signed integer.
    QTest::newRow("integer too big") << head + "  Top = 99999999999\nend" << 2 << "Top"
                                     << "integer out of range";
    QTest::newRow("integer for string") << head + "  Caption = 12\nend" << 2 << "Caption"
                                        << "expected a string";
    QTest::newRow("not a boolean") << head + "  KeyPreview = Yes\nend" << 2 << "KeyPreview"
                                   << "expected True or False";
    QTest::newRow("unknown enumeration value")
        << head + "  BorderStyle = bsNone\nend" << 2 << "BorderStyle"
        << "unknown value \"bsNone\"";
    QTest::newRow("unknown set element")
        << head + "  Font.Style = [fsBlink]\nend" << 2 << "Font.Style"
        << "unknown set element \"fsBlink\"";
    QTest::newRow("identifier for set") << head + "  Font.Style = fsBold\nend" << 2 << "Font.Style"
                                        << "expected a set";
    QTest::newRow("set without comma")
        << head + "  Font.Style = [fsBold fsItalic]\nend" << 2 << "Font.Style"
        << "expected ',' or ']'";
    QTest::newRow("unknown colour") << head + "  Color = clChartreuse\nend" << 2 << "Color"
                                    << "unknown colour";
    QTest::newRow("negative colour") << head + "  Color = -5\nend" << 2 << "Color"
                                     << "colour out of range";
    QTest::newRow("string for list")
        << head + "  object Label1: TLabel\n  end\n  object Group1: TRadioGroup\n"
                  "    Items.Strings = 'a'\n  end\nend"
        << 5 << "Items.Strings"
        << "expected a list of strings";
    QTest::newRow("item index out of range")
        << head + "  object Group1: TRadioGroup\n    ItemIndex = 2\n"
                  "    Items.Strings = ('a' 'b')\n  end\nend"
        << 3 << "ItemIndex"
        << "item index out of range";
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
    QTest::newRow("unknown class") << head + "  object Edit1: TEdit\n  end\nend" << 2 << ""
                                   << "unknown class \"TEdit\"";
    QTest::newRow("unknown member") << head + "  object Label9: TLabel\n  end\nend" << 2 << ""
                                    << "unknown member \"Label9\"";
    QTest::newRow("member of another class")
        << head + "  object Label1: TButton\n  end\nend" << 2 << ""
        << "member \"Label1\" is not of class TButton";
    // Group has two elements, bound as Group1 and Group2, so a third is treated like any name that
    // is not in the table.
    QTest::newRow("array element beyond its size")
        << head + "  object Group3: TRadioGroup\n  end\nend" << 2 << ""
        << "unknown member \"Group3\"";
    QTest::newRow("duplicate name")
        << head + "  object Label1: TLabel\n  end\n  object Label1: TLabel\n  end\nend" << 4 << ""
        << "duplicate name \"Label1\"";
    // With no objects at all, the member reported is the first in the binding table, at the line
    // of the form itself.
    QTest::newRow("member missing from the definition") << head + "end" << 1 << ""
                                                        << "member \"Label1\" has no object";
    QTest::newRow("unknown handler")
        << head + "  object Button1: TButton\n    OnClick = Button1Click\n  end\nend" << 3
        << "OnClick"
        << "unknown handler \"Button1Click\"";
    // FormKeyDown is in the table, so the name is found and only its signature does not fit a
    // click.
    QTest::newRow("key handler for a click")
        << head + "  object Button1: TButton\n    OnClick = FormKeyDown\n  end\nend" << 3
        << "OnClick"
        << "handler \"FormKeyDown\" is of the wrong kind";
    QTest::newRow("click handler for a key")
        << head + "  OnKeyDown = ButtonClick\nend" << 2 << "OnKeyDown"
        << "handler \"ButtonClick\" is of the wrong kind";
    QTest::newRow("unknown page") << head +
                                         "  object Pages: TPageControl\n    ActivePage = Sheet7\n"
                                         "    object Sheet1: TTabSheet\n    end\n  end\nend"
                                  << 3 << "ActivePage"
                                  << "no page \"Sheet7\"";
    QTest::newRow("page outside a page control")
        << head + "  object Sheet1: TTabSheet\n  end\nend" << 2 << ""
        << "a TTabSheet belongs on a TPageControl";
    QTest::newRow("control directly on a page control")
        << head + "  object Pages: TPageControl\n    object Label1: TLabel\n    end\n  end\nend"
        << 3 << ""
        << "a TPageControl holds only TTabSheet pages";
    QTest::newRow("control inside a label")
        << head + "  object Label1: TLabel\n    object Button1: TButton\n    end\n  end\nend" << 3
        << ""
        << "a TLabel cannot hold controls";

    // Picture.Data: a length byte, the graphic class, then the graphic's own stream.
    const auto picture = [&](const QByteArray& graphicClass, const QByteArray& stream) {
        // For "TBitmap" the length byte is 07, followed by the seven letters. The cast to char
        // makes the size one raw byte at the front.
        const QByteArray data = char(graphicClass.size()) + graphicClass + stream;
        return head + "  object Image1: TImage\n    Picture.Data = {\n      " +
               QString::fromLatin1(data.toHex().toUpper()) + "}\n  end\nend";
    };
    QTest::newRow("unknown graphic class")
        << picture("TBitmap", QByteArray::fromHex("424D00")) << 3 << "Picture.Data"
        << "unknown graphic class \"TBitmap\"";
    // This class name is accepted, so the failure has to come from the stream behind it.
    QTest::newRow("JPEG that does not decode")
        << picture("TJPEGImage", QByteArray::fromHex("FFD8FFE000104A464946")) << 3 << "Picture.Data"
        << "the JPEG stream does not decode";
}

// A row passes only through the catch block. A load that succeeds runs on to QFAIL, and an
// exception of another type is not caught here.
void TestReader::brokenDefinitions()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, property);
    QFETCH(QString, reason);

    TSample form;
    try {
        formlib::LoadForm(form, text, "TBROKEN");
    } catch (const formlib::EDefinitionError& e) {
        QCOMPARE(e.Definition(), QString("TBROKEN"));
        QCOMPARE(e.Line(), line);
        QCOMPARE(e.Property(), property);
        // Only the start is compared, since a reason may go on with further detail.
        QVERIFY2(e.Reason().startsWith(reason), qPrintable(e.Reason()));
        const QString what = QString::fromStdString(e.what());
        QVERIFY(what.startsWith(QString("TBROKEN, line %1").arg(line)));
        // An error about an object rather than a property has an empty name, and then there is no
        // property part to look for.
        if (!property.isEmpty())
            QVERIFY2(what.contains(QString("property \"%1\": ").arg(property)), qPrintable(what));
        return;
    }
    QFAIL("the definition loaded");
}

// The forms are widgets and need a QApplication, which this macro creates when Qt Widgets is in
// use.
QTEST_MAIN(TestReader)
#include "tst_reader.moc"
