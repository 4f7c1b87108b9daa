# The folder's two packages, made by CPack from what this build installs:
#   ZIP    the folder as a .zip of its own name, to unpack anywhere;
#   NSIS64 the installer, installer.nsi given its values by
#          cpack/NSIS.template.in.
include(${PROJECT_SOURCE_DIR}/dist/cpack-common.cmake)
set(CPACK_GENERATOR ZIP NSIS64)
set(CPACK_PACKAGE_NAME Tessaril)
set(CPACK_PACKAGE_FILE_NAME ${TESSARIL_WINDOWS_FOLDER})
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/cpack)
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "V2;INPUTCHARSET UTF8")

# What the template and the scripts below read.
set(CPACK_TESSARIL_INSTALLER ${TESSARIL_WINDOWS_INSTALLER})
set(CPACK_TESSARIL_ICON ${TESSARIL_ICON})
set(CPACK_TESSARIL_LICENCE_PAGE ${texts}/licence-page.txt)
set(CPACK_TESSARIL_INSTALLER_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/installer.nsi)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cpack-generator.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/dist/settle-staged-files.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/repack-zip.cmake)

include(CPack)
