// SPDX-License-Identifier: GPL-3.0-or-later
// The MSI's custom action, run just before Windows Installer checks which of its files are in
// use. A pupil may have the installed chemtest.exe open while the machine is upgraded; left
// running, its exe could be replaced only at a restart. So every window of a running copy is
// closed as by its close box (the modal window first, then the title window, which ends the
// program), until the exe is free. A copy that is still running after the deadline stops the
// install before it has changed anything.
#include <windows.h>
// Above the others: the installer's and the process list's headers need it first.
#include <algorithm>
#include <msi.h>
#include <msiquery.h>
#include <string>
#include <tlhelp32.h>
#include <vector>

namespace {

// The component that holds chemtest.exe, the same in every version.
constexpr wchar_t programComponent[] = L"{36F02242-85E3-4D12-BF84-A28158D8015A}";
constexpr DWORD closeDeadlineMs = 30000;
constexpr DWORD retryMs = 200;

// Where chemtest.exe is installed, or nothing when no version is.
std::wstring installedProgram()
{
    DWORD size = MAX_PATH;
    std::wstring path(size, L'\0');
    INSTALLSTATE state = MsiLocateComponentW(programComponent, path.data(), &size);
    if (state == INSTALLSTATE_MOREDATA) {
        path.resize(++size);
        state = MsiLocateComponentW(programComponent, path.data(), &size);
    }
    if (state != INSTALLSTATE_LOCAL)
        return {};
    path.resize(size);
    return path;
}

bool samePath(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The processes whose image is the file at path.
std::vector<DWORD> processesOf(const std::wstring& path)
{
    std::vector<DWORD> found;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return found;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        const HANDLE process =
            OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (!process)
            continue;
        wchar_t image[MAX_PATH];
        DWORD size = MAX_PATH;
        if (QueryFullProcessImageNameW(process, 0, image, &size) &&
            samePath(std::wstring(image, size), path))
            found.push_back(entry.th32ProcessID);
        CloseHandle(process);
    }
    CloseHandle(snapshot);
    return found;
}

BOOL CALLBACK closeWindow(HWND window, LPARAM processes)
{
    const auto& ids = *reinterpret_cast<const std::vector<DWORD>*>(processes);
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    // A window behind a modal one is disabled, and the program ignores its close box.
    if (std::find(ids.begin(), ids.end(), id) != ids.end() && IsWindowVisible(window) &&
        IsWindowEnabled(window))
        PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

// True while some process has the file mapped as its image: then it cannot be written.
bool inUse(const std::wstring& path)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return false;
}

void report(MSIHANDLE install, INSTALLMESSAGE kind, const wchar_t* text)
{
    const MSIHANDLE record = MsiCreateRecord(0);
    MsiRecordSetStringW(record, 0, text);
    MsiProcessMessage(install, kind, record);
    MsiCloseHandle(record);
}

} // namespace

extern "C" __declspec(dllexport) UINT __stdcall CloseProgram(MSIHANDLE install)
{
    const std::wstring program = installedProgram();
    if (program.empty() || !inUse(program))
        return ERROR_SUCCESS;
    report(install, INSTALLMESSAGE_INFO, L"chemtest.exe is running: closing its windows");
    const ULONGLONG deadline = GetTickCount64() + closeDeadlineMs;
    do {
        std::vector<DWORD> processes = processesOf(program);
        EnumWindows(closeWindow, reinterpret_cast<LPARAM>(&processes));
        Sleep(retryMs);
        if (!inUse(program))
            return ERROR_SUCCESS;
    } while (GetTickCount64() < deadline);
    report(install, INSTALLMESSAGE(INSTALLMESSAGE_ERROR | MB_OK | MB_ICONERROR),
           L"Программа «Тест по химии» запущена и не закрылась. Закройте её и повторите "
           L"установку: на компьютере ничего не изменено.");
    return ERROR_INSTALL_FAILURE;
}
