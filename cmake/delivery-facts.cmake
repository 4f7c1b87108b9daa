# Writes delivery.env into the build folder: what the packaging needs to know
# of this build, as shell assignments, so that it reads them from the build
# that made the program instead of from CMake's cache. A target's own
# folder adds its facts in TESSARIL_DELIVERY_FACTS.
get_property(link_map GLOBAL PROPERTY TESSARIL_LINK_MAP)
set(facts
  "TESSARIL_VERSION=${PROJECT_VERSION}"
  "TESSARIL_APP_ID=${TESSARIL_APP_ID}"
  "TESSARIL_HOMEPAGE=${TESSARIL_HOMEPAGE}"
  "TESSARIL_PUBLISHER=${TESSARIL_PUBLISHER}"
  "TESSARIL_MAINTAINER=${TESSARIL_MAINTAINER}"
  "TESSARIL_COMPILER=${CMAKE_CXX_COMPILER}"
  "TESSARIL_GLIBC_FLOOR=${TESSARIL_GLIBC_FLOOR}"
  "TESSARIL_LINK_MAP=${link_map}"
  # What scripts/provision made for this build, for the record of how it was made.
  "TESSARIL_BUILD_ROOT=${TESSARIL_BUILD_ROOT}"
  "TESSARIL_SYSROOT=${TESSARIL_SYSROOT}"
  "TESSARIL_QT_PREFIX=${CMAKE_PREFIX_PATH}"
  "TESSARIL_QT_HOST_TOOLS=${TESSARIL_QT_HOST_TOOLS}"
  ${TESSARIL_DELIVERY_FACTS})
set(text "# Written by CMake (cmake/delivery-facts.cmake); read by scripts/lib/.\n")
foreach(fact IN LISTS facts)
  string(REGEX REPLACE "^([A-Z_]+)=(.*)$" "\\1='\\2'\n" line "${fact}")
  string(APPEND text "${line}")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/delivery.env CONTENT "${text}")
