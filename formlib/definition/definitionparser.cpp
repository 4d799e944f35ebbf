// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/definition/definitionparser.h"

#include "formlib/definition/definitionlexer.h"
#include "formlib/definition/edefinitionerror.h"

#include <QStringDecoder>

namespace formlib {

namespace {

using Token = DefinitionLexer::Token;
using Keyword = Token::Keyword;

// No window nests more than a few levels; the bound keeps the reader's recursion, the
// builder's and Qt's own walks over the widget tree a small part of any stack.
constexpr int MaxDepth = 100;

class Parser {
public:
    explicit Parser(const QString& text) : lexer_(text) {}

    DefinitionObject Document()
    {
        DefinitionObject root = Object(1);
        if (lexer_.Peek().type != Token::Type::End)
            Fail(lexer_.Peek().line, QStringLiteral("text after the final end"));
        return root;
    }

    // The property being read, for messages. It views the name as the lexer keeps it, which
    // outlives the tree that a failure throws away.
    QStringView property;

private:
    [[noreturn]] void Fail(int line, const QString& reason)
    {
        throw DefinitionLexer::Error{line, reason};
    }

    Token Expect(Token::Type type, const QString& what)
    {
        Token t = lexer_.Next();
        if (t.type != type)
            Fail(t.line, QStringLiteral("expected ") + what);
        return t;
    }

    void ExpectSymbol(QChar c)
    {
        const Token t = lexer_.Next();
        if (!t.IsSymbol(c))
            Fail(t.line, QStringLiteral("expected '%1'").arg(c));
    }

    DefinitionObject Object(int depth)
    {
        const Token head = lexer_.Next();
        if (!head.Is(Keyword::Object))
            Fail(head.line, QStringLiteral("expected object"));
        if (depth > MaxDepth)
            Fail(head.line, QStringLiteral("objects nested more than %1 deep").arg(MaxDepth));
        DefinitionObject obj;
        obj.line = head.line;
        obj.name = Expect(Token::Type::Identifier, QStringLiteral("an object name")).text;
        ExpectSymbol(u':');
        obj.className = Expect(Token::Type::Identifier, QStringLiteral("a class name")).text;
        // Room for what a control usually stores, so that the list grows once at most.
        obj.properties.reserve(16);
        for (;;) {
            const Token& t = lexer_.Peek();
            if (t.Is(Keyword::End)) {
                lexer_.Next();
                return obj;
            }
            if (t.Is(Keyword::Object)) {
                obj.children.push_back(Object(depth + 1));
                continue;
            }
            if (t.type != Token::Type::Identifier)
                Fail(t.line, t.type == Token::Type::End
                                 ? QStringLiteral("missing end of object %1").arg(obj.name)
                                 : QStringLiteral("expected a property, object or end"));
            // Read in place: a property is a few containers, each a move and a release more.
            DefinitionProperty& prop = obj.properties.emplace_back();
            prop.line = t.line;
            prop.name = lexer_.Next().text;
            property = prop.name;
            ExpectSymbol(u'=');
            Value(prop.value);
            property = {};
        }
    }

    // 'abc' + 'def' may continue a string across lines, even between the halves of a
    // surrogate pair given as character codes.
    QString StringExpression(Token first)
    {
        QString text = first.text;
        while (lexer_.Peek().IsSymbol(u'+')) {
            lexer_.Next();
            text += Expect(Token::Type::String, QStringLiteral("a string after '+'")).text;
        }
        if (!text.isValidUtf16())
            Fail(first.line, QStringLiteral("a character code is half of a surrogate pair"));
        return text;
    }

    void Value(DefinitionValue& v)
    {
        Token t = lexer_.Next();
        switch (t.type) {
        case Token::Type::Integer:
            v.kind = DefinitionValue::Kind::Integer;
            v.integer = t.integer;
            return;
        case Token::Type::String:
            v.kind = DefinitionValue::Kind::String;
            v.text = StringExpression(std::move(t));
            return;
        case Token::Type::Identifier:
            v.kind = DefinitionValue::Kind::Identifier;
            v.text = std::move(t.text);
            return;
        case Token::Type::End:
        case Token::Type::Symbol:
            break;
        }
        if (t.IsSymbol(u'[')) {
            v.kind = DefinitionValue::Kind::Set;
            if (lexer_.Peek().IsSymbol(u']')) {
                lexer_.Next();
                return;
            }
            for (;;) {
                v.items << Expect(Token::Type::Identifier, QStringLiteral("a set element")).text;
                const Token sep = lexer_.Next();
                if (sep.IsSymbol(u']'))
                    return;
                if (!sep.IsSymbol(u','))
                    Fail(sep.line, QStringLiteral("expected ',' or ']'"));
            }
        }
        if (t.IsSymbol(u'(')) {
            v.kind = DefinitionValue::Kind::StringList;
            for (;;) {
                Token item = lexer_.Next();
                if (item.IsSymbol(u')'))
                    return;
                if (item.type != Token::Type::String)
                    Fail(item.line, QStringLiteral("expected a string or ')'"));
                v.items << StringExpression(std::move(item));
            }
        }
        if (t.IsSymbol(u'{')) {
            v.kind = DefinitionValue::Kind::Binary;
            v.data = lexer_.ReadHex();
            return;
        }
        Fail(t.line, QStringLiteral("expected a value"));
    }

    DefinitionLexer lexer_;
};

} // namespace

QString DecodeDefinition(const QByteArray& bytes, const QString& definitionName)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // UTF-8 never uses the newline byte inside a character, so each line decodes on its own.
    int line = 1;
    for (qsizetype start = 0;; ++line) {
        const qsizetype end = bytes.indexOf('\n', start);
        const qsizetype length = (end < 0 ? bytes.size() : end) - start;
        QStringDecoder lineUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = lineUtf8(QByteArrayView(bytes).sliced(start, length));
        if (lineUtf8.hasError() || end < 0)
            break;
        start = end + 1;
    }
    throw EDefinitionError(definitionName, line, QString(), QStringLiteral("not valid UTF-8"));
}

DefinitionObject ParseDefinition(const QString& text, const QString& definitionName)
{
    Parser parser(text);
    try {
        return parser.Document();
    } catch (const DefinitionLexer::Error& e) {
        throw EDefinitionError(definitionName, e.line, parser.property.toString(), e.reason);
    }
}

} // namespace formlib
