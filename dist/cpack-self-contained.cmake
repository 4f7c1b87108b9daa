# What a self-contained program's packages say of themselves, read before
# a platform's own CPack settings (dist/portable, dist/windows): they go into
# the folder the target's preset names, stripped.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${TESSARIL_PUBLISHER})
set(CPACK_PACKAGE_CONTACT ${TESSARIL_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${TESSARIL_HOMEPAGE})
set(CPACK_PACKAGE_DIRECTORY ${TESSARIL_PACKAGE_DIR})
set(CPACK_STRIP_FILES ON)
# For the scripts cpack runs, as it passes on only its own variables.
set(CPACK_TESSARIL_APP_ID ${TESSARIL_APP_ID})
