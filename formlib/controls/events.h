// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>
#include <functional>

namespace formlib {

// The handler kinds a definition's event names bind to.
using TNotifyEvent = std::function<void()>;
using TKeyEvent = std::function<void(int& key, Qt::KeyboardModifiers shift)>;

} // namespace formlib
