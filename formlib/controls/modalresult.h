// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace formlib {

// Modal results a button copies to its form; any non-zero one ends ShowModal().
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

} // namespace formlib
