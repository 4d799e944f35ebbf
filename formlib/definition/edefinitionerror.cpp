// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/definition/edefinitionerror.h"

namespace formlib {

namespace {

std::string Compose(const QString& definition, int line, const QString& property,
                    const QString& reason)
{
    QString text = definition;
    // Parts that do not apply are dropped: a line of 0 or less and an empty property leave no
    // trace, so "TFORM1", 0, "" and "bad" give "TFORM1: bad".
    if (line > 0)
        text += QStringLiteral(", line %1").arg(line);
    if (!property.isEmpty())
        text += QStringLiteral(", property \"%1\"").arg(property);
    text += QStringLiteral(": ") + reason;
    return text.toStdString();
}

} // namespace

// The message is composed once from the same four values the accessors return, so what() always
// agrees with them.
EDefinitionError::EDefinitionError(const QString& definition, int line, const QString& property,
                                   const QString& reason)
    : std::runtime_error(Compose(definition, line, property, reason)), definition_(definition),
      line_(line), property_(property), reason_(reason)
{
}

} // namespace formlib
