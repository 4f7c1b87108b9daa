# The self-contained Linux build: GCC compiles against the Debian sysroot made
# by scripts/lib/sysroot.sh (TESSARIL_SYSROOT), so that the program asks
# nothing newer of the desk's C library than that release has;
# cmake/portable.cmake then brings the floor down to the machine's oldest
# glibc. Included by the per-architecture files, which set the triple and
# processor first, a cross compiler's GCC version (cross_gcc_version) and the
# suffix of its commands' names (compiler_suffix) where they need them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${triple}-gcc${compiler_suffix})
set(CMAKE_CXX_COMPILER ${triple}-g++${compiler_suffix})
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})

set(TESSARIL_SYSROOT "$ENV{TESSARIL_SYSROOT}" CACHE PATH "Debian sysroot")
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

if(DEFINED cross_gcc_version)
  # A cross compiler searches its own C library's headers (in
  # /usr/${triple}/include) before the sysroot's; its header list is given
  # whole instead, in its own order, with the sysroot's C library in that place.
  set(gcc_headers "-isystem /usr/lib/gcc-cross/${triple}/${cross_gcc_version}/include")
  set(c_library_headers "-isystem ${CMAKE_SYSROOT}/usr/include/${triple} -isystem ${CMAKE_SYSROOT}/usr/include")
  set(cxx "/usr/${triple}/include/c++/${cross_gcc_version}")
  set(cxx_headers "-isystem ${cxx} -isystem ${cxx}/${triple} -isystem ${cxx}/backward")
  set(CMAKE_C_FLAGS_INIT "-nostdinc ${gcc_headers} ${c_library_headers}")
  set(CMAKE_CXX_FLAGS_INIT "-nostdinc ${cxx_headers} ${gcc_headers} ${c_library_headers}")
endif()

set(ENV{PKG_CONFIG_SYSROOT_DIR} "${CMAKE_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR} "${CMAKE_SYSROOT}/usr/lib/${triple}/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})

# Qt's host tools (moc, rcc) are the machine's own, of the same version, unless
# the target's preset names others (a build root's).
set(QT_HOST_PATH /usr CACHE PATH "Qt's host tools")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Qt's host tools' CMake files")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
