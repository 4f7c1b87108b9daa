# The self-contained Linux build for amd64 (see portable.cmake).
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/portable.cmake)
