// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/handlerguard.h"

#include <QDebug>
#include <stdexcept>

namespace formlib {

namespace {

// Keeps exceptions thrown by handlers inside CallGuarded and passes them to one process-wide
// function, or to qCritical while none is installed; anything other than a std::exception is
// reported as "Unknown error".
ExceptionHandler installed = nullptr;

void Report(const std::exception& e)
{
    if (installed)
        installed(e);
    else
        qCritical("%s", e.what());
}

} // namespace

void SetExceptionHandler(ExceptionHandler handler)
{
    installed = handler;
}

void CallGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        Report(e);
    } catch (...) {
        Report(std::runtime_error("Unknown error"));
    }
}

} // namespace formlib
