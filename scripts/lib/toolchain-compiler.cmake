# Prints the C++ compiler a toolchain file names, so that what keys a cached
# build can name the compiler's version without a second list of compilers.
#
#   cmake -DTOOLCHAIN=cmake/toolchains/windows-x64.cmake -P scripts/lib/toolchain-compiler.cmake
cmake_minimum_required(VERSION 3.25)
include("${TOOLCHAIN}")
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${CMAKE_CXX_COMPILER}")
