// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <functional>

namespace formlib {

// Where an exception escaping a handler goes; the application object installs its own.
using ExceptionHandler = void (*)(const std::exception& e);
void SetExceptionHandler(ExceptionHandler handler);

// Runs a handler; an exception escaping it goes to the installed exception handler, never
// through Qt's event loop.
void CallGuarded(const std::function<void()>& handler);

} // namespace formlib
