// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program its command line names, with every variable CHEMTEST_PASS_NAME of its own
// environment given to it as NAME too. Wine hands no QT_* variable of the Unix environment to a
// Windows process, so the test runner under Wine passes them renamed, and this puts them back.
// Returns the program's exit status.
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <windows.h>

namespace {

constexpr std::wstring_view RenamedPrefix = L"CHEMTEST_PASS_";

// The command line less its first argument (this launcher), every later one left as quoted.
std::wstring AfterFirstArgument(std::wstring_view line)
{
    std::size_t at = 0;
    if (!line.empty() && line.front() == L'"') {
        at = line.find(L'"', 1);
        at = at == std::wstring_view::npos ? line.size() : at + 1;
    } else {
        at = std::min(line.find_first_of(L" \t"), line.size());
    }
    at = std::min(line.find_first_not_of(L" \t", at), line.size());
    return std::wstring(line.substr(at));
}

} // namespace

int main()
{
    // Read whole before any is set: setting a variable may move the block being read.
    std::vector<std::pair<std::wstring, std::wstring>> renamed;
    wchar_t* const block = GetEnvironmentStringsW();
    for (const wchar_t* entry = block; *entry; entry += std::wstring_view(entry).size() + 1) {
        const std::wstring_view text(entry);
        const std::size_t equals = text.find(L'=', RenamedPrefix.size());
        if (!text.starts_with(RenamedPrefix) || equals == std::wstring_view::npos)
            continue;
        renamed.emplace_back(text.substr(RenamedPrefix.size(), equals - RenamedPrefix.size()),
                             text.substr(equals + 1));
    }
    FreeEnvironmentStringsW(block);
    for (const auto& [name, value] : renamed)
        SetEnvironmentVariableW(name.c_str(), value.c_str());

    std::wstring command = AfterFirstArgument(GetCommandLineW());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (command.empty() || !CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0,
                                           nullptr, nullptr, &startup, &process))
        return 127;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(status);
}
