// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace formlib {
Q_NAMESPACE

// How a control sits in its parent: where it was put, or along one side, or filling the rest.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

} // namespace formlib
