#pragma once

#include "formlib/definition/definitionobject.h"

#include <QString>

namespace formlib {

// Reads a whole definition into its object tree; throws EDefinitionError.
DefinitionObject ParseDefinition(const QString& text, const QString& definitionName);

} // namespace formlib
