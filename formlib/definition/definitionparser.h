// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/definition/definitionobject.h"

#include <QByteArray>
#include <QString>

namespace formlib {

// The text of a definition stored as UTF-8; bytes that are not UTF-8 throw EDefinitionError
// naming the line of the first.
QString DecodeDefinition(const QByteArray& bytes, const QString& definitionName);

// Reads a whole definition into its object tree; throws EDefinitionError.
DefinitionObject ParseDefinition(const QString& text, const QString& definitionName);

} // namespace formlib
