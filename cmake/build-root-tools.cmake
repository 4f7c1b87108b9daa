# Read after the toolchain file of a target whose cross compiler and binutils
# only its build root has (scripts/lib/build-root.sh): this machine's CMake
# runs them through links named as the commands (scripts/lib/in-build-root),
# which scripts/provision makes beside the file that reads this one, in the
# folder of its name (build-provision/PRESET.tools). The compilers are found
# there; the toolchain names ar and ranlib bare, which CMake would look for
# on this machine's PATH, so they are given the links' paths. CMake's
# compiler checks compile files of its own modules, which in-build-root
# mounts in the root from the link "cmake-modules".
string(REGEX REPLACE "\\.cmake$" ".tools" TESSARIL_BUILD_ROOT_TOOLS "${CMAKE_PARENT_LIST_FILE}")
list(PREPEND CMAKE_PROGRAM_PATH "${TESSARIL_BUILD_ROOT_TOOLS}")
foreach(tool IN ITEMS AR RANLIB)
  if(CMAKE_${tool} AND NOT IS_ABSOLUTE "${CMAKE_${tool}}")
    set(CMAKE_${tool} "${TESSARIL_BUILD_ROOT_TOOLS}/${CMAKE_${tool}}" CACHE FILEPATH "" FORCE)
  endif()
endforeach()
file(CREATE_LINK "${CMAKE_ROOT}" "${TESSARIL_BUILD_ROOT_TOOLS}/cmake-modules" SYMBOLIC)
