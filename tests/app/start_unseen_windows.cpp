// Starts a program in a window station of its own, which no screen shows, as
// Windows starts a service or a remote shell's programs, waits for it and
// exits with its exit code.
//   start_unseen PROGRAM [ARGUMENT...]
#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fputs("start_unseen PROGRAM [ARGUMENT...]\n", stderr);
        return 125;
    }
    // A new window station is not visible (no WSF_VISIBLE); its desktop is
    // made from inside it.
    const HWINSTA station = CreateWindowStationW(L"TessarilUnseen", 0, WINSTA_ALL_ACCESS, nullptr);
    if (station == nullptr || !SetProcessWindowStation(station) ||
        CreateDesktopW(L"Default", nullptr, nullptr, 0, GENERIC_ALL, nullptr) == nullptr) {
        std::fprintf(stderr, "cannot make a window station: error %lu\n", GetLastError());
        return 125;
    }
    std::wstring commandLine;
    for (int i = 1; i < argc; ++i) {
        commandLine += (i > 1 ? L" \"" : L"\"") + std::wstring(argv[i]) + L'"';
    }
    wchar_t desktop[] = L"TessarilUnseen\\Default";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.lpDesktop = desktop;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "cannot start the program: error %lu\n", GetLastError());
        return 125;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 125;
    GetExitCodeProcess(process.hProcess, &status);
    return static_cast<int>(status);
}
