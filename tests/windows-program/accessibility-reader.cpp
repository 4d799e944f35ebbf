// SPDX-License-Identifier: GPL-3.0-or-later
// What a Windows screen reader gets of a running program through UI Automation, read once: every
// native window of the process named on the command line, each on its own (the tree's own
// navigation is left alone, it can hang the program being read), one UTF-8 line each:
//   top-level title TAB name TAB control type TAB full description TAB help text TAB
//   focusable TAB has focus TAB shown
// with 1 or 0 for the last three, and a tab, a new line or a backslash in a text written \t, \n
// or \\, top-level window by top-level window.
// usage: accessibility-reader.exe PROGRAM.exe
// The system's headers need windows.h first.
// clang-format off
#include <windows.h>
#include <tlhelp32.h>
#include <uiautomationclient.h>
// clang-format on

#include <cstdio>
#include <string>
#include <vector>

namespace {

// mingw-w64 has no import library for these and declares them only for C: they are taken from
// the system's library as it runs.
using Node = HANDLE;
using NodeFromHandle = HRESULT(WINAPI*)(HWND, Node*);
using GetPropertyValue = HRESULT(WINAPI*)(Node, PROPERTYID, VARIANT*);
using NodeRelease = BOOL(WINAPI*)(Node);

template <class Function> Function Take(HMODULE library, const char* name)
{
    // Through the type that stands for any function, as a cast between two others warns.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

struct Automation {
    NodeFromHandle nodeFromHandle = nullptr;
    GetPropertyValue getPropertyValue = nullptr;
    NodeRelease nodeRelease = nullptr;
};

struct ControlTypeName {
    long id;
    const char* name;
};

// The control types a form's controls come as (mingw-w64 has no names for them); another is
// written as its number.
const ControlTypeName controlTypes[] = {
    {50000, "Button"},      {50002, "CheckBox"}, {50004, "Edit"},    {50006, "Image"},
    {50013, "RadioButton"}, {50018, "Tab"},      {50019, "TabItem"}, {50020, "Text"},
    {50025, "Custom"},      {50026, "Group"},    {50032, "Window"},  {50033, "Pane"},
};

std::string Utf8(const wchar_t* text, int length)
{
    if (length <= 0)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// A text as one field of a line.
std::string Field(const std::string& text)
{
    std::string field;
    for (const char c : text) {
        switch (c) {
        case '\t':
            field += "\\t";
            break;
        case '\n':
            field += "\\n";
            break;
        case '\r':
            break;
        case '\\':
            field += "\\\\";
            break;
        default:
            field += c;
        }
    }
    return field;
}

std::string WindowTitle(HWND window)
{
    wchar_t title[512] = {};
    return Field(Utf8(title, GetWindowTextW(window, title, int(std::size(title)))));
}

// The property as text; empty when the element does not give it or gives another type.
std::string Property(const Automation& automation, Node node, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    std::string text;
    if (SUCCEEDED(automation.getPropertyValue(node, property, &value))) {
        switch (value.vt) {
        case VT_BSTR:
            text = Field(Utf8(value.bstrVal, int(SysStringLen(value.bstrVal))));
            break;
        case VT_BOOL:
            text = value.boolVal == VARIANT_FALSE ? "0" : "1";
            break;
        case VT_I4:
            text = std::to_string(value.lVal);
            for (const ControlTypeName& type : controlTypes) {
                if (type.id == value.lVal)
                    text = type.name;
            }
            break;
        default:
            break;
        }
    }
    VariantClear(&value);
    return text;
}

void PrintWindow(const Automation& automation, HWND window)
{
    Node node = nullptr;
    if (FAILED(automation.nodeFromHandle(window, &node)) || !node)
        return;
    std::string line = WindowTitle(GetAncestor(window, GA_ROOT));
    for (const PROPERTYID property :
         {UIA_NamePropertyId, UIA_ControlTypePropertyId, UIA_FullDescriptionPropertyId,
          UIA_HelpTextPropertyId, UIA_IsKeyboardFocusablePropertyId,
          UIA_HasKeyboardFocusPropertyId})
        line += '\t' + Property(automation, node, property);
    line += IsWindowVisible(window) ? "\t1\n" : "\t0\n";
    automation.nodeRelease(node);
    std::fwrite(line.data(), 1, line.size(), stdout);
}

DWORD ProcessNamed(const wchar_t* name)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof(entry);
    DWORD found = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry)) {
        if (lstrcmpiW(entry.szExeFile, name) == 0)
            found = entry.th32ProcessID;
    }
    CloseHandle(snapshot);
    return found;
}

struct Search {
    DWORD process;
    std::vector<HWND> windows;
};

BOOL CALLBACK Collect(HWND window, LPARAM searchAddress)
{
    auto* search = reinterpret_cast<Search*>(searchAddress);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process)
        search->windows.push_back(window);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("usage: accessibility-reader.exe PROGRAM.exe\n", stderr);
        return 2;
    }
    HMODULE library = LoadLibraryW(L"uiautomationcore.dll");
    Automation automation;
    if (library) {
        automation.nodeFromHandle = Take<NodeFromHandle>(library, "UiaNodeFromHandle");
        automation.getPropertyValue = Take<GetPropertyValue>(library, "UiaGetPropertyValue");
        automation.nodeRelease = Take<NodeRelease>(library, "UiaNodeRelease");
    }
    if (!automation.nodeFromHandle || !automation.getPropertyValue || !automation.nodeRelease) {
        std::fputs("no UI Automation client functions in uiautomationcore.dll\n", stderr);
        return 1;
    }
    const DWORD process = ProcessNamed(argv[1]);
    if (!process) {
        std::fputs("the program is not running\n", stderr);
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    Search topLevel{process, {}};
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&topLevel));
    for (HWND window : topLevel.windows) {
        if (!IsWindowVisible(window))
            continue;
        PrintWindow(automation, window);
        Search children{process, {}};
        EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&children));
        for (HWND child : children.windows)
            PrintWindow(automation, child);
    }
    std::fflush(stdout);
    CoUninitialize();
    return 0;
}
