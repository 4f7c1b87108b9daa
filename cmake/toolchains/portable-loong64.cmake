# The self-contained Linux build for loong64 (new-world LoongArch). Debian 12
# has no LoongArch cross compiler, so CMake runs inside the build root of
# scripts/lib/build-root.sh, with Debian 13's GCC 14 and qemu-user.
#
# Only the number core builds so far: against the cross compiler's own C
# library (Debian 13's glibc 2.41, in /usr/${triple}), which is also qemu's -L.
# The sysroot and the glibc 2.36 floor of the whole program are still to come.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR loongarch64)

set(triple loongarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triple}-gcc-14)
set(CMAKE_CXX_COMPILER ${triple}-g++-14)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})
set(CMAKE_AR ${triple}-gcc-ar-14 CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-gcc-ranlib-14 CACHE FILEPATH "")
set(CMAKE_STRIP ${triple}-strip CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
