// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/definition/definitionlexer.h"

#include <QByteArray>
#include <array>
#include <limits>

namespace formlib {

namespace {

// Only ASCII digits make numbers: Qt's isDigit() takes the digits of every script.
bool IsDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsIdentStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

constexpr auto asciiIdentParts = [] {
    std::array<bool, 128> parts{};
    for (char16_t c = 0; c < 128; ++c)
        parts[c] = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                   (c >= u'0' && c <= u'9') || c == u'_';
    return parts;
}();

inline bool IsIdentPart(QChar c)
{
    // Names are ASCII but for the odd one; only those ask Qt's character tables.
    const char16_t u = c.unicode();
    return u < asciiIdentParts.size() ? asciiIdentParts[u] : c.isLetterOrNumber();
}

bool IsSymbol(QChar c)
{
    switch (c.unicode()) {
    case u'=':
    case u':':
    case u'[':
    case u']':
    case u'(':
    case u')':
    case u'{':
    case u'}':
    case u',':
    case u'+':
        return true;
    default:
        return false;
    }
}

// A picture is tens of thousands of digits: one look-up each.
constexpr auto hexDigits = [] {
    std::array<signed char, 128> digits{};
    digits.fill(-1);
    for (int i = 0; i < 10; ++i)
        digits['0' + i] = char(i);
    for (int i = 0; i < 6; ++i)
        digits['a' + i] = digits['A' + i] = char(10 + i);
    return digits;
}();

int HexDigit(QChar c)
{
    return c.unicode() < hexDigits.size() ? hexDigits[c.unicode()] : -1;
}

} // namespace

DefinitionLexer::DefinitionLexer(QString text) : text_(std::move(text)) {}

DefinitionLexer::Token DefinitionLexer::Next()
{
    if (peeked_) {
        Token t = std::move(*peeked_);
        peeked_.reset();
        return t;
    }
    return Scan();
}

const DefinitionLexer::Token& DefinitionLexer::Peek()
{
    if (!peeked_)
        peeked_ = Scan();
    return *peeked_;
}

void DefinitionLexer::Fail(const QString& reason) const
{
    throw Error{line_, reason};
}

const DefinitionLexer::Word& DefinitionLexer::Intern(QStringView word)
{
    // The key views the text, which lives as long as the lexer. Found without a detach check:
    // most words are found.
    if (const auto it = words_.constFind(word); it != words_.cend())
        return *it;
    // A word is matched against the keywords once, when it is first met, not on every token.
    Word entry{word.toString()};
    if (word.compare(QLatin1String("object"), Qt::CaseInsensitive) == 0)
        entry.keyword = Token::Keyword::Object;
    else if (word.compare(QLatin1String("end"), Qt::CaseInsensitive) == 0)
        entry.keyword = Token::Keyword::End;
    return *words_.insert(word, std::move(entry));
}

void DefinitionLexer::SkipSpace()
{
    const QChar* const text = text_.constData();
    const qsizetype size = text_.size();
    while (pos_ < size) {
        const QChar c = text[pos_];
        if (c == u'\n')
            ++line_;
        else if (c != u' ' && !c.isSpace())
            break;
        ++pos_;
    }
}

DefinitionLexer::Token DefinitionLexer::Scan()
{
    SkipSpace();
    Token t;
    t.line = line_;
    if (pos_ >= text_.size())
        return t;
    const QChar c = text_.at(pos_);
    if (IsIdentStart(c)) {
        const qsizetype start = pos_;
        const QChar* const text = text_.constData();
        const qsizetype size = text_.size();
        // Dotted names such as Font.Height or Items.Strings are one token.
        while (pos_ < size && (IsIdentPart(text[pos_]) || (text[pos_] == u'.' && pos_ + 1 < size &&
                                                           IsIdentStart(text[pos_ + 1]))))
            ++pos_;
        const Word& word = Intern(QStringView(text_).sliced(start, pos_ - start));
        t.type = Token::Type::Identifier;
        t.text = word.text;
        t.keyword = word.keyword;
        return t;
    }
    if (IsDecimalDigit(c) || c == u'-' || c == u'$')
        return ScanNumber();
    if (c == u'\'' || c == u'#')
        return ScanString();
    if (IsSymbol(c)) {
        ++pos_;
        t.type = Token::Type::Symbol;
        t.symbol = c;
        return t;
    }
    Fail(QStringLiteral("unexpected character '%1'").arg(c));
}

DefinitionLexer::Token DefinitionLexer::ScanNumber()
{
    Token t;
    t.type = Token::Type::Integer;
    t.line = line_;
    bool negative = false;
    if (text_.at(pos_) == u'-') {
        negative = true;
        ++pos_;
    }
    int base = 10;
    if (pos_ < text_.size() && text_.at(pos_) == u'$') {
        base = 16;
        ++pos_;
    }
    const qsizetype start = pos_;
    quint64 value = 0;
    while (pos_ < text_.size()) {
        const int digit =
            base == 16 ? HexDigit(text_.at(pos_))
                       : (IsDecimalDigit(text_.at(pos_)) ? text_.at(pos_).unicode() - u'0' : -1);
        if (digit < 0)
            break;
        // Checked before it grows, so that no digit string wraps round.
        if (value > (quint64(std::numeric_limits<qint64>::max()) - digit) / base)
            Fail(QStringLiteral("integer out of range"));
        value = value * base + digit;
        ++pos_;
    }
    if (pos_ == start)
        Fail(QStringLiteral("expected digits"));
    if (pos_ < text_.size() && IsIdentPart(text_.at(pos_)))
        Fail(QStringLiteral("malformed number"));
    t.integer = negative ? -qint64(value) : qint64(value);
    return t;
}

DefinitionLexer::Token DefinitionLexer::ScanString()
{
    Token t;
    t.type = Token::Type::String;
    t.line = line_;
    // Quoted pieces and #code characters written next to each other form one string.
    while (pos_ < text_.size()) {
        const QChar c = text_.at(pos_);
        if (c == u'\'') {
            ++pos_;
            for (;;) {
                if (pos_ >= text_.size() || text_.at(pos_) == u'\n')
                    Fail(QStringLiteral("unterminated string"));
                if (text_.at(pos_) == u'\'') {
                    if (pos_ + 1 < text_.size() && text_.at(pos_ + 1) == u'\'') {
                        t.text += u'\'';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                // The run up to the next quote or line end in one piece.
                const qsizetype start = pos_;
                while (pos_ < text_.size() && text_.at(pos_) != u'\'' && text_.at(pos_) != u'\n')
                    ++pos_;
                t.text += QStringView(text_).sliced(start, pos_ - start);
            }
        } else if (c == u'#') {
            ++pos_;
            const qsizetype start = pos_;
            while (pos_ < text_.size() && IsDecimalDigit(text_.at(pos_)))
                ++pos_;
            bool ok = false;
            const uint code = text_.mid(start, pos_ - start).toUInt(&ok);
            if (!ok || code > 0x10FFFF)
                Fail(QStringLiteral("malformed character code"));
            // Codes are UTF-16 units, so a character beyond them comes as a surrogate pair.
            if (code <= 0xFFFF)
                t.text += QChar(char16_t(code));
            else
                t.text += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        } else {
            break;
        }
    }
    return t;
}

QByteArray DefinitionLexer::ReadHex()
{
    Q_ASSERT(!peeked_);
    // A picture is thousands of digits: room for all that can follow, written in place and cut
    // to size at the end.
    QByteArray bytes((text_.size() - pos_) / 2, Qt::Uninitialized);
    char* out = bytes.data();
    int high = -1;
    const QChar* const text = text_.constData();
    for (;;) {
        // Digits come in long runs of whole bytes: only between runs is there space to skip, a
        // byte split by it, or an end to find. The run works on locals, since a write through
        // char* could alias the members.
        if (high < 0) {
            qsizetype pos = pos_;
            const qsizetype last = text_.size() - 1;
            while (pos < last) {
                const int first = HexDigit(text[pos]);
                const int second = HexDigit(text[pos + 1]);
                if ((first | second) < 0)
                    break;
                *out++ = char(first * 16 + second);
                pos += 2;
            }
            pos_ = pos;
        }
        const int digit = pos_ < text_.size() ? HexDigit(text[pos_]) : -1;
        if (digit >= 0) {
            ++pos_;
            if (high < 0) {
                high = digit;
            } else {
                *out++ = char(high * 16 + digit);
                high = -1;
            }
            continue;
        }
        SkipSpace();
        if (pos_ >= text_.size())
            Fail(QStringLiteral("unterminated binary data"));
        const QChar c = text_.at(pos_);
        if (c == u'}') {
            ++pos_;
            break;
        }
        if (HexDigit(c) < 0) {
            ++pos_;
            Fail(QStringLiteral("unexpected character '%1' in binary data").arg(c));
        }
    }
    if (high >= 0)
        Fail(QStringLiteral("odd number of hex digits"));
    bytes.truncate(out - bytes.constData());
    bytes.squeeze();
    return bytes;
}

} // namespace formlib
