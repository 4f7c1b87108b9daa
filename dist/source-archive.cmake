# The program's complete source, as one archive beside its packages in
# TESSARIL_PACKAGE_DIR (write-source-archive.cmake): made by the target
# tessaril_source_archive, which the package workflows build with the
# program. Included by the dist folders of the targets built against a
# static Qt, after licence-texts.cmake (QT_VERSION).
#
#   tessaril_source_archive(ARCHIVE PROGRAM)    ARCHIVE: the file's name
set(TESSARIL_QT_SOURCE_PACKAGE "" CACHE PATH "Debian's qt6-base source package of the static Qt")
file(GLOB qt_source_description ${TESSARIL_QT_SOURCE_PACKAGE}/qt6-base_*.dsc)
if(NOT TESSARIL_QT_SOURCE_PACKAGE OR NOT qt_source_description)
  message(FATAL_ERROR "TESSARIL_QT_SOURCE_PACKAGE ('${TESSARIL_QT_SOURCE_PACKAGE}') holds no qt6-base source package")
endif()

function(tessaril_source_archive archive program)
  add_custom_target(tessaril_source_archive
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DBUILD=${PROJECT_BINARY_DIR}
            -DOUTPUT=${TESSARIL_PACKAGE_DIR}/${archive} -DTARGET=${TESSARIL_TARGET}
            -DPROGRAM=${program} -DVERSION=${PROJECT_VERSION} -DQT_VERSION=${QT_VERSION}
            -DQT_PREFIX=${CMAKE_PREFIX_PATH} -DQT_SOURCE_PACKAGE=${TESSARIL_QT_SOURCE_PACKAGE}
            -P ${PROJECT_SOURCE_DIR}/dist/write-source-archive.cmake
    COMMENT "Writing the complete source as ${archive}"
    VERBATIM)
endfunction()
