# The folder's README and licence texts, made at build time and installed
# at the folder's top.
include(${PROJECT_SOURCE_DIR}/dist/licence-texts.cmake)
# The GCC that built the program, whose runtime it carries.
string(REGEX MATCH "^[0-9]+" GCC_MAJOR ${CMAKE_CXX_COMPILER_VERSION})
set(licences ${CMAKE_CURRENT_BINARY_DIR}/licences)
tessaril_licence_texts(${licences} ${CMAKE_CURRENT_SOURCE_DIR}/qt-third-party tessaril gcc-${GCC_MAJOR})

# The desks the floor's programs run on, by the section of its desks file:
# DESKS_ZH and DESKS_EN for the README, desks_deb for the .deb. A section is
# the lines from its "[name]" to the next; the texts hold semicolons, so
# they are cut out of the file whole rather than read as a list of lines.
set(desks_file ${CMAKE_CURRENT_SOURCE_DIR}/desks-glibc-${TESSARIL_GLIBC_FLOOR}.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${desks_file})
file(READ ${desks_file} desks_text)
foreach(section zh en deb)
  if(NOT desks_text MATCHES "\n\\[${section}\\]\n(([^[\n][^\n]*\n)*)")
    message(FATAL_ERROR "${desks_file} has no [${section}] section")
  endif()
  string(REGEX REPLACE "\n$" "" desks_${section} "${CMAKE_MATCH_1}")
endforeach()
set(DESKS_ZH "${desks_zh}")
set(DESKS_EN "${desks_en}")

# The README names the build as the program does, so its last fill is made
# at build time, when the commit is known.
set(TESSARIL_VERSION ${PROJECT_VERSION})
set(ARCH ${fact_architecture})
set(SOURCE_ARCHIVE ${TESSARIL_PORTABLE_SOURCE_FOLDER}.tar.gz)
set(SYSROOT_RELEASE ${fact_sysroot.release})
set(TESSARIL_BUILD @TESSARIL_BUILD@)
configure_file(README.txt.in README.txt.in @ONLY)
add_custom_target(tessaril_package_texts
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
          -DTEMPLATE=${CMAKE_CURRENT_BINARY_DIR}/README.txt.in
          -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/README.txt -P ${PROJECT_SOURCE_DIR}/cmake/build-commit.cmake
  DEPENDS ${licences}/COPYING.txt
  BYPRODUCTS ${CMAKE_CURRENT_BINARY_DIR}/README.txt
  VERBATIM)
# Built with the rest of what is installed.
add_dependencies(tessaril_dist_files tessaril_package_texts)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)
install(DIRECTORY ${licences}/ DESTINATION licences)
