#pragma once

#include "vcl/dfmobject.h"

#include <QString>

namespace vcl {

// Reads a whole definition into its object tree; throws EDefinitionError.
DfmObject ParseDefinition(const QString& text, const QString& definitionName);

} // namespace vcl
