// Drives an NSIS wizard under Wine as a user would: presses the default
// button page after page, answers a message box with Retry once and then
// Cancel, and closes a wizard that stays on one page. Writes each page's
// heading and each message's text, with their buttons, as UTF-8 to the file
// named, until no dialog has been left for a few seconds.
//
//   drive_wizard_windows.exe LOG
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

static FILE* out;
static DWORD self;
static HWND dialog;

static void note(const char* what, const wchar_t* text) {
    char utf8[4096];
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL);
    fprintf(out, "%s: %s\n", what, utf8);
    fflush(out);
}

static void noteButtons(HWND window, int last) {
    for (int id = 1; id <= last; id++) {
        HWND button = GetDlgItem(window, id);
        wchar_t text[64];
        if (button && GetWindowTextW(button, text, 64) > 0) {
            note(IsWindowEnabled(button) ? "  button" : "  button (off)", text);
        }
    }
}

// The first visible dialog of another process.
static BOOL CALLBACK findDialog(HWND window, LPARAM unused) {
    (void)unused;
    wchar_t name[16];
    DWORD process;
    GetWindowThreadProcessId(window, &process);
    if (process != self && IsWindowVisible(window) && GetClassNameW(window, name, 16) &&
        wcscmp(name, L"#32770") == 0) {
        dialog = window;
        return FALSE;
    }
    return TRUE;
}

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 || !(out = _wfopen(argv[1], L"wb"))) return 2;
    self = GetCurrentProcessId();
    int retries = 1, seen = 0, absent = 0, same = 0;
    wchar_t last[1600] = L"";
    for (int tick = 0; tick < 600 && absent < 8; tick++) {
        Sleep(500);
        dialog = NULL;
        EnumWindows(findDialog, 0);
        if (!dialog) {
            absent += seen;
            continue;
        }
        seen = 1;
        absent = 0;
        // A message box: its text (0xFFFF) and buttons, no wizard heading (1037).
        HWND message = GetDlgItem(dialog, 0xFFFF);
        if (message && !GetDlgItem(dialog, 1037)) {
            wchar_t text[1024] = L"";
            GetWindowTextW(message, text, 1024);
            note("message", text);
            noteButtons(dialog, 7);
            int answer = IDOK;
            if (GetDlgItem(dialog, IDRETRY)) answer = retries-- > 0 ? IDRETRY : IDCANCEL;
            PostMessageW(dialog, WM_COMMAND, answer, 0);
            Sleep(1500);
            continue;
        }
        wchar_t heading[512] = L"", detail[512] = L"", page[1600];
        GetWindowTextW(GetDlgItem(dialog, 1037), heading, 512);
        GetWindowTextW(GetDlgItem(dialog, 1038), detail, 512);
        swprintf(page, 1600, L"%ls | %ls", heading, detail);
        if (wcscmp(page, last) != 0) {
            note("page", page);
            noteButtons(dialog, 3);
            wcscpy(last, page);
            same = 0;
        } else if (++same > 6) {
            // Left on a page with nothing more to press: Cancel (Close), or the window's close box.
            HWND cancel = GetDlgItem(dialog, IDCANCEL);
            if (cancel && IsWindowEnabled(cancel)) {
                PostMessageW(dialog, WM_COMMAND, IDCANCEL, (LPARAM)cancel);
            } else {
                PostMessageW(dialog, WM_CLOSE, 0, 0);
            }
            same = 0;
        }
        HWND next = GetDlgItem(dialog, 1);
        if (next && IsWindowEnabled(next)) {
            PostMessageW(dialog, WM_COMMAND, 1, (LPARAM)next);
            Sleep(1000);
        }
    }
    fclose(out);
    return 0;
}
