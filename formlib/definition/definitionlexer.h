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
        Type type = Type::End;
        QString text; // Identifier, String
        QChar symbol; // Symbol
        qint64 integer = 0;
        int line = 0;

        bool IsSymbol(QChar c) const { return type == Type::Symbol && symbol == c; }
        // word in lower-case ASCII; the token's text in any case.
        bool IsWord(const char* word) const;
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
    Token Scan();
    Token ScanNumber();
    Token ScanString();
    void SkipSpace();
    [[noreturn]] void Fail(const QString& reason) const;

    // The one copy of each identifier, shared by every token that spells it: property and value
    // names come back hundreds of times in a definition. word views text_.
    QString Intern(QStringView word);

    QString text_;
    QHash<QStringView, QString> words_;
    qsizetype pos_ = 0;
    int line_ = 1;
    std::optional<Token> peeked_;
};

} // namespace formlib
