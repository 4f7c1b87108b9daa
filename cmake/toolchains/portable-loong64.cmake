# The self-contained Linux build for loong64 (new-world LoongArch; see
# portable.cmake). Debian 12 has no LoongArch cross compiler: the compiler
# and binutils are Debian 13's GCC 14 in the build root of
# scripts/lib/build-root.sh, run from here through links
# (cmake/build-root-tools.cmake), and the tests run under its qemu-user.
# It builds against Debian forky's sysroot; the floor is glibc 2.36,
# LoongArch's first.
set(CMAKE_SYSTEM_PROCESSOR loongarch64)
set(triple loongarch64-linux-gnu)
set(cross_gcc_version 14)
set(compiler_suffix -14)
include(${CMAKE_CURRENT_LIST_DIR}/portable.cmake)
set(CMAKE_AR ${triple}-gcc-ar-14 CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-gcc-ranlib-14 CACHE FILEPATH "")
