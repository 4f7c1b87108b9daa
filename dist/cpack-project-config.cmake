# Read by cpack for each package it makes. dpkg-shlibdeps works out Depends
# from the libraries of the architecture DEB_HOST_ARCH names, which is the
# machine's own unless it is set: a cross-built package names another.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  set(ENV{DEB_HOST_ARCH} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
endif()
