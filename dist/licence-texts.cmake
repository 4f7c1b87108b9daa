# The licence texts a program built against a static Qt carries, made at
# build time from Debian's qt6-base source of that Qt (TESSARIL_QT_SOURCE,
# unpacked by scripts/lib/prepare-target.sh) by collect-licences.cmake.
# Included by the self-contained targets' dist folders; sets QT_VERSION,
# Debian's version of that Qt, as its changelog's first line gives it.
#
#   tessaril_licence_texts(FOLDER THIRD_PARTY PROGRAM RUNTIME)
#
# writes them into FOLDER, whose COPYING.txt is the rule's output. The
# compiler's runtime texts come from the system the compiler is in: the build
# root (TESSARIL_BUILD_ROOT), for a target that has one.
set(TESSARIL_QT_SOURCE "" CACHE PATH "Debian's qt6-base source of the static Qt, unpacked")
if(NOT EXISTS ${TESSARIL_QT_SOURCE}/debian/changelog)
  message(FATAL_ERROR "TESSARIL_QT_SOURCE ('${TESSARIL_QT_SOURCE}') is not an unpacked qt6-base source")
endif()
file(STRINGS ${TESSARIL_QT_SOURCE}/debian/changelog qt_entry LIMIT_COUNT 1)
string(REGEX MATCH "^qt6-base \\(([^)]+)\\)" qt_entry "${qt_entry}")
set(QT_VERSION ${CMAKE_MATCH_1})

function(tessaril_licence_texts folder third_party program runtime)
  add_custom_command(
    OUTPUT ${folder}/COPYING.txt
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
    COMMAND ${CMAKE_COMMAND} -DQT_SOURCE=${TESSARIL_QT_SOURCE} -DQT_VERSION=${QT_VERSION}
            -DTHIRD_PARTY=${third_party} -DPROGRAM=${program} -DRUNTIME=${runtime}
            -DCOMPILER_ROOT=${TESSARIL_BUILD_ROOT}
            -DDEST=${folder} -P ${PROJECT_SOURCE_DIR}/dist/collect-licences.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/dist/collect-licences.cmake ${PROJECT_SOURCE_DIR}/dist/qt-licences.cmake
            ${PROJECT_SOURCE_DIR}/dist/qt-third-party ${third_party}
    COMMENT "Collecting the licence texts"
    VERBATIM)
endfunction()
