// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace formlib {

// Splits definition text into tokens; counts lines for error messages.
class DefinitionLexer {
public:
    struct Token {
        enum class Type { End, Identifier, Integer, String, Symbol };
        // The syntax's own words, in any case.
        enum class Keyword { None, Object, End };
        Type type = Type::End;
        Keyword keyword = Keyword::None; // Identifier
        QString text{};                  // Identifier, String
        QChar symbol{};                  // Symbol
        qint64 integer = 0;
        int line = 0;

        bool IsSymbol(QChar c) const { return type == Type::Symbol && symbol == c; }
        bool Is(Keyword word) const { return keyword == word; }
    };

    struct Error {
        int line = 0;
        QString reason;
    };

    explicit DefinitionLexer(QString text);

    Token Next();
    const Token& Peek();
    // After an opening brace: the hex digits up to the closing brace, as bytes.
    QByteArray ReadHex();

private:
    struct Word {
        QString text;
        Token::Keyword keyword = Token::Keyword::None;
    };

    Token Scan();
    Token ScanWord();
    Token ScanNumber();
    Token ScanString();
    void SkipSpace();
    [[noreturn]] void Fail(const QString& reason) const;

    // The one copy of each identifier, shared by every token that spells it: property and value
    // names come back hundreds of times in a definition.
    const Word& Intern(QStringView word);

    QString text_;
    // Scanning walks pointers into text_, which ends in a '\0' at end_. No character class has
    // '\0' in it, so a loop over a run of names, blanks or digits stops there without a bound
    // check of its own.
    const QChar* pos_ = nullptr;
    const QChar* end_ = nullptr;
    QHash<QStringView, Word> words_;
    int line_ = 1;
    std::optional<Token> peeked_;
};

} // namespace formlib
