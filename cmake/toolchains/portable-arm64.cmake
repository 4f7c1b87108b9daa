# The self-contained Linux build for arm64 (see portable.cmake).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triple aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/portable.cmake)

# The cross compiler searches its own C library's headers (Debian 12's, in
# /usr/${triple}/include) before the sysroot's; its header list is given
# whole instead, in its own order, with the sysroot's C library in that place.
set(gcc_headers "-isystem /usr/lib/gcc-cross/${triple}/12/include")
set(c_library_headers "-isystem ${CMAKE_SYSROOT}/usr/include/${triple} -isystem ${CMAKE_SYSROOT}/usr/include")
set(cxx_headers "-isystem /usr/${triple}/include/c++/12 -isystem /usr/${triple}/include/c++/12/${triple} -isystem /usr/${triple}/include/c++/12/backward")
set(CMAKE_C_FLAGS_INIT "-nostdinc ${gcc_headers} ${c_library_headers}")
set(CMAKE_CXX_FLAGS_INIT "-nostdinc ${cxx_headers} ${gcc_headers} ${c_library_headers}")
