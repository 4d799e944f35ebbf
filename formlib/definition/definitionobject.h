// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/definition/definitionvalue.h"

#include <QString>
#include <vector>

namespace formlib {

struct DefinitionProperty {
    QString name; // dotted, e.g. "Font.Height"
    DefinitionValue value;
    int line = 0;
};

// One `object Name: TClass ... end` block of a definition.
struct DefinitionObject {
    QString name;
    QString className;
    int line = 0;
    std::vector<DefinitionProperty> properties;
    std::vector<DefinitionObject> children;
};

} // namespace formlib
