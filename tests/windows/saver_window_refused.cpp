// A library for rundll32 under Wine that starts veltra.scr with its saver
// window refused, as the system refuses a window it has no room for: a hook
// on the creation of every window in the session fails each one of the
// saver's class, and nothing else. Ends with veltra.scr's exit code.
//
//   rundll32 saver_window_refused.dll,Run VELTRA_SCR SWITCH
#include <windows.h>

#include <cwchar>

namespace {

HINSTANCE self;

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) self = instance;
    return TRUE;
}

// Called in each program of the session, which loads this library for it.
extern "C" __declspec(dllexport) LRESULT CALLBACK RefuseSaverWindow(int code, WPARAM wParam,
                                                                   LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        wchar_t windowClass[32] = L"";
        GetClassNameW(reinterpret_cast<HWND>(wParam), windowClass, 32);
        if (std::wcscmp(windowClass, L"VeltraMainForm") == 0) return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// rundll32 hands over the rest of its command line: veltra.scr and its switch.
extern "C" __declspec(dllexport) void CALLBACK Run(HWND, HINSTANCE, LPSTR commandLine, int) {
    if (!SetWindowsHookExW(WH_CBT, RefuseSaverWindow, self, 0)) ExitProcess(100);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        ExitProcess(101);
    }
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(started.hProcess, &code);
    ExitProcess(code);
}
