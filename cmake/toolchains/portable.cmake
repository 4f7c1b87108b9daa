# The self-contained Linux build: Debian's GCC 12 compiles against the Debian 11
# sysroot made by scripts/lib/sysroot.sh (TESSARIL_SYSROOT), so that the
# program asks nothing newer of the desk's C library than that release has;
# cmake/portable.cmake then brings the floor down to glibc 2.28. Included by
# the per-architecture files, which set the triple and processor first.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})

set(TESSARIL_SYSROOT "$ENV{TESSARIL_SYSROOT}" CACHE PATH "Debian 11 sysroot")
if(NOT IS_DIRECTORY "${TESSARIL_SYSROOT}/usr/lib/${triple}")
  message(FATAL_ERROR "TESSARIL_SYSROOT is not a ${triple} sysroot: '${TESSARIL_SYSROOT}'")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TESSARIL_SYSROOT)
set(CMAKE_SYSROOT "${TESSARIL_SYSROOT}")

# GCC searches its own installation's library folders before the sysroot's;
# the start files and libraries of Debian 11 must come first.
set(sysroot_libraries "-B${CMAKE_SYSROOT}/usr/lib/${triple}/ -L${CMAKE_SYSROOT}/usr/lib/${triple} -L${CMAKE_SYSROOT}/lib/${triple}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${sysroot_libraries}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${sysroot_libraries}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${sysroot_libraries}")

set(ENV{PKG_CONFIG_SYSROOT_DIR} "${CMAKE_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR} "${CMAKE_SYSROOT}/usr/lib/${triple}/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})

# Qt's host tools (moc, rcc) are the machine's own, of the same version.
set(QT_HOST_PATH /usr CACHE PATH "Qt's host tools")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Qt's host tools' CMake files")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
