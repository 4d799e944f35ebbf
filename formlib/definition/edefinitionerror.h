// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

namespace formlib {

// A window definition that cannot be loaded; what() reads
// `TFORM1, line 12, property "Font.Heigth": unknown property`.
class EDefinitionError : public std::runtime_error {
public:
    EDefinitionError(const QString& definition, int line, const QString& property,
                     const QString& reason);

    QString Definition() const { return definition_; }
    int Line() const { return line_; }
    QString Property() const { return property_; }
    QString Reason() const { return reason_; }

private:
    QString definition_;
    int line_ = 0;
    QString property_;
    QString reason_;
};

} // namespace formlib
