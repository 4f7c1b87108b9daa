# The folder's two packages, made by CPack from what this build installs:
#   TGZ  the folder as a .tar.gz of its own name, to unpack anywhere;
#   DEB  the folder under /opt/apps/<appid>/files for UOS and deepin, with
#        what lay-out-deb.cmake adds beside it.
# The package preset TARGET-uos-store makes only the .deb, as the UOS app
# store takes it (CPACK_TESSARIL_UOS_STORE).
include(${PROJECT_SOURCE_DIR}/dist/cpack-common.cmake)
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_PACKAGE_NAME ${TESSARIL_PORTABLE_PACKAGE})
set(CPACK_PACKAGE_FILE_NAME ${TESSARIL_PORTABLE_FOLDER})

set(CPACK_DEBIAN_FILE_NAME ${TESSARIL_PORTABLE_DEB})
set(CPACK_DEBIAN_PACKAGE_NAME ${TESSARIL_PORTABLE_PACKAGE})
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${fact_architecture})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Debian's own package of the same program installs the same command and
# menu entry.
set(CPACK_DEBIAN_PACKAGE_CONFLICTS tessaril)
# Each line becomes a line of the description, which CPack indents.
string(REGEX REPLACE "(^|\n) " "\\1" desks "${desks_deb}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "exact calculator for instrument verification (self-contained)
Tessaril is a small, exact desktop calculator for calibration technicians
who verify measuring instruments: measurement repeatability, indication
error, zero and span drift, sums and means, and five common functions.

${desks}")

# What the scripts below read.
set(CPACK_TESSARIL_UOS_STORE_DEB ${TESSARIL_PORTABLE_UOS_STORE_DEB})
set(CPACK_TESSARIL_GLIBC_FLOOR ${TESSARIL_GLIBC_FLOOR})
set(CPACK_TESSARIL_CHECK_ELF ${PROJECT_SOURCE_DIR}/scripts/lib/check-elf)
set(CPACK_TESSARIL_UOS_INFO ${CMAKE_CURRENT_SOURCE_DIR}/uos-info.json.in)
set(CPACK_TESSARIL_COPYRIGHT ${PROJECT_SOURCE_DIR}/dist/copyright)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cpack-generator.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/lay-out-deb.cmake
                            ${PROJECT_SOURCE_DIR}/dist/settle-staged-files.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/repack-archive.cmake)

include(CPack)
