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

int DecimalDigit(QChar c)
{
    return IsDecimalDigit(c) ? c.unicode() - u'0' : -1;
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

DefinitionLexer::DefinitionLexer(QString text) : text_(std::move(text))
{
    // utf16(), unlike constData(), ends even a string of raw data with '\0'.
    pos_ = reinterpret_cast<const QChar*>(text_.utf16());
    end_ = pos_ + text_.size();
}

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
    if (word.size() == 6 && word.compare(QLatin1String("object"), Qt::CaseInsensitive) == 0)
        entry.keyword = Token::Keyword::Object;
    else if (word.size() == 3 && word.compare(QLatin1String("end"), Qt::CaseInsensitive) == 0)
        entry.keyword = Token::Keyword::End;
    return *words_.insert(word, std::move(entry));
}

void DefinitionLexer::SkipSpace()
{
    const QChar* p = pos_;
    for (;; ++p) {
        // Most blanks are the spaces of indentation.
        while (*p == u' ')
            ++p;
        if (*p == u'\n')
            ++line_;
        else if (!p->isSpace())
            break;
    }
    pos_ = p;
}

DefinitionLexer::Token DefinitionLexer::Scan()
{
    SkipSpace();
    // Every token is made in its return statement, so that it is built in the caller's place.
    if (pos_ == end_)
        return Token{.line = line_};
    const QChar c = *pos_;
    if (IsIdentStart(c))
        return ScanWord();
    if (IsDecimalDigit(c) || c == u'-' || c == u'$')
        return ScanNumber();
    if (c == u'\'' || c == u'#')
        return ScanString();
    if (IsSymbol(c)) {
        ++pos_;
        return Token{.type = Token::Type::Symbol, .symbol = c, .line = line_};
    }
    Fail(QStringLiteral("unexpected character '%1'").arg(c));
}

DefinitionLexer::Token DefinitionLexer::ScanWord()
{
    const QChar* const start = pos_;
    const QChar* p = pos_ + 1;
    // Dotted names such as Font.Height or Items.Strings are one token.
    for (;;) {
        while (IsIdentPart(*p))
            ++p;
        if (*p != u'.' || !IsIdentStart(p[1]))
            break;
        p += 2; // the dot and the letter after it
    }
    pos_ = p;
    const Word& word = Intern(QStringView(start, p));
    return Token{
        .type = Token::Type::Identifier, .keyword = word.keyword, .text = word.text, .line = line_};
}

DefinitionLexer::Token DefinitionLexer::ScanNumber()
{
    Token t;
    t.type = Token::Type::Integer;
    t.line = line_;
    const bool negative = *pos_ == u'-';
    if (negative)
        ++pos_;
    const int base = *pos_ == u'$' ? 16 : 10;
    if (base == 16)
        ++pos_;
    const QChar* const start = pos_;
    quint64 value = 0;
    for (;; ++pos_) {
        const int digit = base == 16 ? HexDigit(*pos_) : DecimalDigit(*pos_);
        if (digit < 0)
            break;
        // Checked before it grows, so that no digit string wraps round.
        if (value > (quint64(std::numeric_limits<qint64>::max()) - digit) / base)
            Fail(QStringLiteral("integer out of range"));
        value = value * base + digit;
    }
    if (pos_ == start)
        Fail(QStringLiteral("expected digits"));
    if (IsIdentPart(*pos_))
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
    for (;;) {
        if (*pos_ == u'\'') {
            ++pos_;
            for (;;) {
                if (pos_ == end_ || *pos_ == u'\n')
                    Fail(QStringLiteral("unterminated string"));
                if (*pos_ == u'\'') {
                    if (pos_[1] != u'\'') {
                        ++pos_;
                        break;
                    }
                    t.text += u'\'';
                    pos_ += 2;
                    continue;
                }
                // The run up to the next quote or line end in one piece; a string may hold a
                // '\0', so the run stops only at the one after the text.
                const QChar* const start = pos_;
                while (*pos_ != u'\'' && *pos_ != u'\n' && pos_ != end_)
                    ++pos_;
                // Most strings are this one run: made at its size rather than grown into.
                if (t.text.isNull())
                    t.text = QString(start, pos_ - start);
                else
                    t.text += QStringView(start, pos_);
            }
        } else if (*pos_ == u'#') {
            ++pos_;
            const QChar* const start = pos_;
            while (IsDecimalDigit(*pos_))
                ++pos_;
            bool ok = false;
            const uint code = QStringView(start, pos_).toUInt(&ok);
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
    QByteArray bytes((end_ - pos_) / 2, Qt::Uninitialized);
    char* out = bytes.data();
    int high = -1;
    for (;;) {
        // Digits come in long runs of whole bytes: only between runs is there space to skip, a
        // byte split by it, or an end to find. The run works on a local, since a write through
        // char* could alias the members.
        if (high < 0) {
            const QChar* p = pos_;
            for (int first, second; (first = HexDigit(p[0])) >= 0 && (second = HexDigit(p[1])) >= 0;
                 p += 2)
                *out++ = char(first * 16 + second);
            pos_ = p;
        }
        const int digit = HexDigit(*pos_);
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
        if (pos_ == end_)
            Fail(QStringLiteral("unterminated binary data"));
        const QChar c = *pos_;
        if (c == u'}') {
            ++pos_;
            break;
        }
        if (HexDigit(c) < 0)
            Fail(QStringLiteral("unexpected character '%1' in binary data").arg(c));
    }
    if (high >= 0)
        Fail(QStringLiteral("odd number of hex digits"));
    bytes.truncate(out - bytes.constData());
    bytes.squeeze();
    return bytes;
}

} // namespace formlib
