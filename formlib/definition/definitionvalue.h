// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace formlib {

// One stored property value as the reader found it; the builder checks its kind.
struct DefinitionValue {
    enum class Kind { Integer, String, Identifier, Set, StringList, Binary };

    Kind kind = Kind::Integer;
    qint64 integer = 0;
    QString text;      // String, Identifier
    QStringList items; // Set (identifiers), StringList (strings)
    QByteArray data;   // Binary
};

} // namespace formlib
