#pragma once

#include "vcl/dfmvalue.h"

#include <QString>
#include <vector>

namespace vcl {

struct DfmProperty {
    QString name; // dotted, e.g. "Font.Height"
    DfmValue value;
    int line = 0;
};

// One `object Name: TClass ... end` block of a definition.
struct DfmObject {
    QString name;
    QString className;
    int line = 0;
    std::vector<DfmProperty> properties;
    std::vector<DfmObject> children;
};

} // namespace vcl
