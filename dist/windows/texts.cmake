# The folder's README and licence texts and the installer's licence page,
# made at build time as Windows users read them (windows-text.cmake) into
# texts/; the README and licences are installed at the folder's top.
include(${PROJECT_SOURCE_DIR}/dist/licence-texts.cmake)
set(licences ${CMAKE_CURRENT_BINARY_DIR}/licences)
set(texts ${CMAKE_CURRENT_BINARY_DIR}/texts)
tessaril_licence_texts(${licences} ${CMAKE_CURRENT_SOURCE_DIR}/qt-third-party tessaril.exe mingw-w64)

# The README names the build as the program does, so its last fill is made
# at build time, when the commit is known.
set(TESSARIL_VERSION ${PROJECT_VERSION})
set(SOURCE_ARCHIVE ${TESSARIL_WINDOWS_SOURCE_FOLDER}.zip)
set(TESSARIL_BUILD @TESSARIL_BUILD@)
configure_file(README.txt.in README.txt.in @ONLY)
configure_file(licence-page.txt.in licence-head.txt @ONLY)
add_custom_target(tessaril_package_texts ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
          -DTEMPLATE=${CMAKE_CURRENT_BINARY_DIR}/README.txt.in
          -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/README.txt -P ${PROJECT_SOURCE_DIR}/cmake/build-commit.cmake
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${texts}/README.txt -DINPUTS=${CMAKE_CURRENT_BINARY_DIR}/README.txt
          -P ${CMAKE_CURRENT_SOURCE_DIR}/windows-text.cmake
  COMMAND ${CMAKE_COMMAND} -DFROM=${licences} -DTO=${texts}/licences
          -P ${CMAKE_CURRENT_SOURCE_DIR}/windows-text.cmake
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${texts}/licence-page.txt
          "-DINPUTS=${CMAKE_CURRENT_BINARY_DIR}/licence-head.txt\;${licences}/COPYING.txt"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/windows-text.cmake
  DEPENDS ${licences}/COPYING.txt ${CMAKE_CURRENT_SOURCE_DIR}/windows-text.cmake
  BYPRODUCTS ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${texts}/README.txt ${texts}/licence-page.txt
  VERBATIM)

install(FILES ${texts}/README.txt DESTINATION .)
install(DIRECTORY ${texts}/licences/ DESTINATION licences)
