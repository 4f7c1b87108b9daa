# What every package of Tessaril says of itself, read before a platform's
# own CPack settings (dist/, dist/portable, dist/windows): they go into the
# folder the target's preset names (CPack's own without one), stripped.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${TESSARIL_PUBLISHER})
set(CPACK_PACKAGE_CONTACT ${TESSARIL_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${TESSARIL_HOMEPAGE})
set(CPACK_PACKAGE_DIRECTORY ${TESSARIL_PACKAGE_DIR})
set(CPACK_STRIP_FILES ON)
# For the scripts cpack runs, as it passes on only its own variables.
set(CPACK_TESSARIL_APP_ID ${TESSARIL_APP_ID})
