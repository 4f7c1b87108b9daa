# Read by cpack for each package it makes: the installer has a name of its
# own (CPack adds .exe).
if(CPACK_GENERATOR STREQUAL "NSIS64")
  string(REGEX REPLACE "[.]exe$" "" CPACK_PACKAGE_FILE_NAME ${CPACK_TESSARIL_INSTALLER})
endif()
