# The self-contained Linux build for loong64 (new-world LoongArch). Debian 12
# has no LoongArch cross compiler, so CMake runs inside the build root of
# scripts/lib/build-root.sh, with Debian 13's GCC 14 and qemu-user. It compiles
# and links against Debian's forky loong64 sysroot made by
# scripts/lib/sysroot.sh (TESSARIL_SYSROOT); cmake/portable.cmake then brings
# the floor down to glibc 2.36, LoongArch's first.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR loongarch64)

set(triple loongarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triple}-gcc-14)
set(CMAKE_CXX_COMPILER ${triple}-g++-14)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})
set(CMAKE_AR ${triple}-gcc-ar-14 CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-gcc-ranlib-14 CACHE FILEPATH "")
set(CMAKE_STRIP ${triple}-strip CACHE FILEPATH "")

set(TESSARIL_SYSROOT "$ENV{TESSARIL_SYSROOT}" CACHE PATH "Debian forky loong64 sysroot")
if(NOT IS_DIRECTORY "${TESSARIL_SYSROOT}/usr/lib/${triple}")
  message(FATAL_ERROR "TESSARIL_SYSROOT is not a ${triple} sysroot: '${TESSARIL_SYSROOT}'")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TESSARIL_SYSROOT)
set(CMAKE_SYSROOT "${TESSARIL_SYSROOT}")

# GCC searches its own installation's C library (Debian 13's, in
# /usr/${triple}) before the sysroot's: the sysroot's start files, libraries
# and headers are put first, the headers by giving the whole list in order.
set(sysroot_libraries "-B${CMAKE_SYSROOT}/usr/lib/${triple}/ -L${CMAKE_SYSROOT}/usr/lib/${triple} -L${CMAKE_SYSROOT}/lib/${triple}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${sysroot_libraries}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${sysroot_libraries}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${sysroot_libraries}")
set(gcc_headers "-isystem /usr/lib/gcc-cross/${triple}/14/include")
set(c_library_headers "-isystem ${CMAKE_SYSROOT}/usr/include/${triple} -isystem ${CMAKE_SYSROOT}/usr/include")
set(cxx_headers "-isystem /usr/${triple}/include/c++/14 -isystem /usr/${triple}/include/c++/14/${triple} -isystem /usr/${triple}/include/c++/14/backward")
set(CMAKE_C_FLAGS_INIT "-nostdinc ${gcc_headers} ${c_library_headers}")
set(CMAKE_CXX_FLAGS_INIT "-nostdinc ${cxx_headers} ${gcc_headers} ${c_library_headers}")

set(ENV{PKG_CONFIG_SYSROOT_DIR} "${CMAKE_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR} "${CMAKE_SYSROOT}/usr/lib/${triple}/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})

# Qt's tools (moc, rcc, uic) are those of a Qt of the same version built for
# the build root's own processor (scripts/lib/static-qt.sh).
set(QT_HOST_PATH "$ENV{TESSARIL_QT_HOST_PATH}" CACHE PATH "Qt's host tools")
set(QT_HOST_PATH_CMAKE_DIR "$ENV{TESSARIL_QT_HOST_PATH}/lib/cmake" CACHE PATH "Qt's host tools' CMake files")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
