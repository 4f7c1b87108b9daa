# Read by cpack for each package it makes: the .deb installs the folder
# under /opt/apps/<appid>/files, where UOS and deepin look for it; the store's
# .deb has a name of its own and nothing outside /opt/apps to conflict with.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /opt/apps/${CPACK_DEBIAN_PACKAGE_NAME}/files)
  if(CPACK_TESSARIL_UOS_STORE)
    set(CPACK_DEBIAN_FILE_NAME ${CPACK_TESSARIL_UOS_STORE_DEB})
    unset(CPACK_DEBIAN_PACKAGE_CONFLICTS)
  endif()
endif()
