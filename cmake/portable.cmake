# The self-contained Linux build (cmake/toolchains/portable-*.cmake): every program
# carries the C++ library and libgcc, and asks nothing of the C library newer
# than TESSARIL_GLIBC_FLOOR (cmake/processor.cmake: 2.28 on amd64 and arm64,
# 2.36 on loong64), which
# scripts/lib/check-elf holds every program to. dist/portable/glibc-floor.cpp
# answers from older symbols what the sysroot's newer glibc would have the
# program ask. Before glibc 2.34 the threads the C++ library and unwinder use
# are in libpthread.
add_link_options(-static-libstdc++ -static-libgcc -pthread "LINKER:--as-needed")
# glibc 2.29's new versions of these are answered by the old ones.
if(TESSARIL_GLIBC_FLOOR VERSION_LESS 2.29)
  add_link_options("LINKER:--wrap=exp,--wrap=exp2,--wrap=log,--wrap=log2,--wrap=pow")
endif()
add_library(tessaril_glibc_floor_objects OBJECT ${PROJECT_SOURCE_DIR}/dist/portable/glibc-floor.cpp)
set_target_properties(tessaril_glibc_floor_objects PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
string(REGEX REPLACE "^2[.]" "" floor_minor ${TESSARIL_GLIBC_FLOOR})
target_compile_definitions(tessaril_glibc_floor_objects PRIVATE TESSARIL_GLIBC_FLOOR_MINOR=${floor_minor})
# Names and signatures are glibc's own, not this program's style.
target_compile_options(tessaril_glibc_floor_objects PRIVATE -Wno-pedantic)
add_library(tessaril_glibc_floor INTERFACE)
target_link_libraries(tessaril_glibc_floor INTERFACE $<TARGET_OBJECTS:tessaril_glibc_floor_objects>)
# The object file is built before whatever links it.
add_dependencies(tessaril_glibc_floor tessaril_glibc_floor_objects)
# The floor's object goes into every program linked in the folders below (the
# top CMakeLists.txt includes this file before adding them), tests included,
# whatever else they link: the C++ library linked into each asks for it.
link_libraries(tessaril_glibc_floor)
