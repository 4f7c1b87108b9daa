// Windows looks for a DLL that is not one of its known DLLs in the program's
// own folder first, so a DLL planted beside the portable program would run.
// The program imports only known DLLs directly; the others are delay-loaded
// (dist/windows/CMakeLists.txt) and, like every DLL loaded later by name,
// come from System32 alone.
#include <windows.h>
// windows.h first: delayimp.h uses its types.
#include <delayimp.h>

namespace {

// Before Qt's static initialisers, for the DLLs that Qt and Windows load by name.
__attribute__((constructor(101))) void searchSystemFolderOnly() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// The delay-load helper asks this before it loads a DLL: System32 only, for the
// DLL and what it imports, whenever the first call comes.
FARPROC WINAPI loadFromSystemFolder(unsigned notice, PDelayLoadInfo info) {
    if (notice != dliNotePreLoadLibrary) {
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(
        LoadLibraryExA(info->szDll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
}

}  // namespace

PfnDliHook __pfnDliNotifyHook2 = loadFromSystemFolder;
