# The self-contained Linux build for arm64 (see portable.cmake).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triple aarch64-linux-gnu)
set(cross_gcc_version 12)
include(${CMAKE_CURRENT_LIST_DIR}/portable.cmake)
