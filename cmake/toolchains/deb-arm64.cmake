# Cross-compiling for 64-bit ARM Linux (arm64) with Debian's cross compiler,
# against Debian's arm64 packages installed beside the machine's own
# (multiarch: libraries under /usr/lib/aarch64-linux-gnu). Qt's host tools
# (moc, rcc) are the machine's own: QT_HOST_PATH=/usr.
#
# Under qemu-user the programs run with Debian's arm64 C library installed
# beside the machine's own (/lib/ld-linux-aarch64.so.1). The cross compiler's
# older copy in /usr/aarch64-linux-gnu (qemu's -L) hangs in pthread_create
# under qemu 7.2, so only the core's tests, which start no thread, use it:
# they then need no arm64 packages at all.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})
set(CMAKE_AR ${triple}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-ranlib CACHE FILEPATH "")
set(CMAKE_STRIP ${triple}-strip CACHE FILEPATH "")

set(QT_HOST_PATH /usr CACHE PATH "Qt's host tools")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "Qt's host tools' CMake files")

# Libraries and CMake packages only for arm64; programs from the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_FIND_ROOT_PATH / /usr/${triple})
set(CMAKE_PKG_CONFIG_EXECUTABLE ${triple}-pkg-config CACHE FILEPATH "")
