// SPDX-License-Identifier: GPL-3.0-or-later
// Reads what UI Automation gives a screen reader of one top-level window and every native
// window inside it, as Wine's UI Automation core has it: one line per window, depth first, with
// its control type, name, full description, help text and whether it has the keyboard focus,
// tab-separated, in UTF-8. Wine has no automation client object and its tree walk blocks the
// program read, so each window is asked on its own (UiaNodeFromHandle, UiaGetPropertyValue);
// the program must give every widget a native window (QT_USE_NATIVE_WINDOWS=1).
// usage: uia-read.exe TITLE OUTPUT_FILE   (exit status 1 when no window has that title)
#include <string>
#include <windows.h>

namespace {

DECLARE_HANDLE(Node);
using NodeFromHandle = HRESULT(WINAPI*)(HWND, Node*);
using PropertyValue = HRESULT(WINAPI*)(Node, int, VARIANT*);

// UI Automation's property numbers.
enum Property {
    ControlType = 30003,
    Name = 30005,
    HasKeyboardFocus = 30008,
    HelpText = 30013,
    FullDescription = 30159,
};

NodeFromHandle nodeFromHandle = nullptr;
PropertyValue propertyValue = nullptr;
std::wstring lines;

std::wstring Text(Node node, Property property)
{
    VARIANT value;
    VariantInit(&value);
    std::wstring text;
    if (SUCCEEDED(propertyValue(node, property, &value)) && value.vt == VT_BSTR && value.bstrVal)
        text = value.bstrVal;
    VariantClear(&value);
    // One line per window: the texts' own line breaks are written as \n.
    std::wstring escaped;
    for (const wchar_t c : text)
        escaped += c == L'\n'   ? std::wstring(L"\\n")
                   : c == L'\t' ? std::wstring(L" ")
                                : std::wstring(1, c);
    return escaped;
}

long Number(Node node, Property property)
{
    VARIANT value;
    VariantInit(&value);
    long number = 0;
    if (SUCCEEDED(propertyValue(node, property, &value))) {
        if (value.vt == VT_I4)
            number = value.lVal;
        else if (value.vt == VT_BOOL)
            number = value.boolVal ? 1 : 0;
    }
    VariantClear(&value);
    return number;
}

void Read(HWND window, int depth)
{
    Node node = nullptr;
    if (SUCCEEDED(nodeFromHandle(window, &node)) && node) {
        lines += std::to_wstring(depth) + L"\t" + std::to_wstring(Number(node, ControlType)) +
                 L"\t" + Text(node, Name) + L"\t" + Text(node, FullDescription) + L"\t" +
                 Text(node, HelpText) + L"\t" + std::to_wstring(Number(node, HasKeyboardFocus)) +
                 L"\n";
    }
    // The windows directly inside this one, in their z-order.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        Read(child, depth + 1);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3)
        return 2;
    HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
    if (!core)
        return 3;
    nodeFromHandle = reinterpret_cast<NodeFromHandle>(
        reinterpret_cast<void*>(GetProcAddress(core, "UiaNodeFromHandle")));
    propertyValue = reinterpret_cast<PropertyValue>(
        reinterpret_cast<void*>(GetProcAddress(core, "UiaGetPropertyValue")));
    if (!nodeFromHandle || !propertyValue)
        return 3;
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    HWND top = FindWindowW(nullptr, argv[1]);
    if (!top)
        return 1;
    Read(top, 0);
    const int size = WideCharToMultiByte(CP_UTF8, 0, lines.c_str(), int(lines.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, lines.c_str(), int(lines.size()), utf8.data(), size, nullptr,
                        nullptr);
    HANDLE file = CreateFileW(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 4;
    DWORD written = 0;
    WriteFile(file, utf8.data(), DWORD(utf8.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
