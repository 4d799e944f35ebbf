// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

namespace formlib {

// A face of the layer whose help is its description: screen readers on Windows read one or the
// other, some only the help, so both carry the same text.
template <class Face> class AccessibleWithHelp : public Face {
public:
    using Face::Face;

    QString text(QAccessible::Text t) const override
    {
        return Face::text(t == QAccessible::Help ? QAccessible::Description : t);
    }
};

} // namespace formlib
