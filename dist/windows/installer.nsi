; The Windows installer: Tessaril for every user of the machine under Program
; Files, a Start-menu shortcut, and an uninstaller registered in Apps &
; features; Chinese texts, and silent with /S. CPack's NSIS64 generator
; (dist/windows/packages.cmake) runs makensis -INPUTCHARSET UTF8 on the
; script cpack/NSIS.template.in makes, which defines VERSION, PUBLISHER,
; APP_ID, HOMEPAGE, STAGE (the staged folder), ICON, LICENCE_PAGE and
; OUTFILE and then includes this one.
; An install over an earlier one replaces it in place. A running Tessaril is
; asked to be closed first; silent, the installer and the uninstaller end
; with exit code 2 instead.
Unicode true
; 64-bit stubs: the installer runs where the program does.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Tessaril"
!define SHORTCUT_NAME "Tessaril 检定计算器"
; The uninstall entry is named by the application id; before, it was named
; Tessaril, and such an installation is upgraded where it is.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define EARLIER_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessaril"

Name "${SHORTCUT_NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; Where an earlier version went, so that it is upgraded there.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ManifestDPIAware true
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=2052 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=2052 "FileDescription" "${SHORTCUT_NAME} 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENCE_PAGE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tessaril.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

; A file that cannot be written has no "ignore": a half-replaced program
; would not run. The box's text names the buttons it has.
AllowSkipFiles off
LangString ^FileError_NoIgnore ${LANG_SIMPCHINESE} \
  "无法写入文件：$\r$\n$\r$\n$0$\r$\n$\r$\n请关闭正在使用它的程序，然后点“重试”；点“取消”停止安装。"

; Windows will not replace or delete the program file while Tessaril runs:
; asks for it to be closed, or gives up with exit code 2 (silent: at once).
!macro DEFINE_CLOSE_RUNNING prefix action
Function ${prefix}CloseRunningTessaril
  retry:
  IfFileExists "$INSTDIR\tessaril.exe" 0 done
  ClearErrors
  FileOpen $0 "$INSTDIR\tessaril.exe" a
  IfErrors running
  FileClose $0
  Goto done
  running:
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
    "Tessaril 正在运行。请先关闭 Tessaril 的所有窗口，然后点“重试”；点“取消”则退出${action}。" \
    /SD IDCANCEL IDRETRY retry
  SetErrorLevel 2
  Abort "Tessaril 正在运行，${action}已取消。"
  done:
FunctionEnd
!macroend
!insertmacro DEFINE_CLOSE_RUNNING "" "安装"
!insertmacro DEFINE_CLOSE_RUNNING "un." "卸载"

Function .onInit
  SetRegView 64
  SetShellVarContext all
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKLM "${EARLIER_UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == ""
  ${AndIf} $1 != ""
    StrCpy $INSTDIR $1
  ${EndIf}
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Tessaril"
  Call CloseRunningTessaril
  ; Texts an earlier version had and this one has not.
  Delete "$INSTDIR\licences\*.txt"
  SetOutPath "$INSTDIR"
  File "${STAGE}\tessaril.exe"
  File "${STAGE}\README.txt"
  SetOutPath "$INSTDIR\licences"
  File "${STAGE}\licences\*.txt"
  SetOutPath "$INSTDIR\fonts"
  File "${STAGE}\fonts\*.ttc"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${SHORTCUT_NAME}.lnk" "$INSTDIR\tessaril.exe" "" "$INSTDIR\tessaril.exe" 0
  CreateShortcut "$SMPROGRAMS\Tessaril 软件确认.lnk" "$INSTDIR\tessaril.exe" "--validate" "$INSTDIR\tessaril.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${SHORTCUT_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tessaril.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
  DeleteRegKey HKLM "${EARLIER_UNINSTALL_KEY}"
SectionEnd

; The program's files go first; only once they are gone do the shortcut and
; the Apps & features entry go too, so that a failed attempt can be repeated
; and is never reported as done.
Section "-un.Program files"
  Call un.CloseRunningTessaril
  Delete "$INSTDIR\tessaril.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\licences\*.txt"
  RMDir "$INSTDIR\licences"
  Delete "$INSTDIR\fonts\*.ttc"
  RMDir "$INSTDIR\fonts"
  ${If} ${FileExists} "$INSTDIR\tessaril.exe"
  ${OrIf} ${FileExists} "$INSTDIR\README.txt"
  ${OrIf} ${FileExists} "$INSTDIR\licences\*.txt"
  ${OrIf} ${FileExists} "$INSTDIR\fonts\*.ttc"
    SetErrorLevel 2
    Abort "无法删除 $INSTDIR 中的程序文件，卸载未完成。"
  ${EndIf}
SectionEnd

; Removes only what the installer put there, so that a folder chosen by hand
; loses nothing else.
Section "Uninstall"
  Delete "$SMPROGRAMS\${SHORTCUT_NAME}.lnk"
  Delete "$SMPROGRAMS\Tessaril 软件确认.lnk"
  Delete "$INSTDIR\tessaril.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\licences\*.txt"
  RMDir "$INSTDIR\licences"
  Delete "$INSTDIR\fonts\*.ttc"
  RMDir "$INSTDIR\fonts"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
