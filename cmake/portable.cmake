# The self-contained Linux build (cmake/toolchains/portable-*.cmake): every program
# carries the C++ library and libgcc, and asks nothing of the C library that
# glibc 2.28 lacks (dist/portable/glibc-floor.cpp answers the rest). Before
# glibc 2.34 the threads the C++ library and unwinder use are in libpthread.
add_link_options(-static-libstdc++ -static-libgcc -pthread
                 "LINKER:--as-needed"
                 "LINKER:--wrap=exp,--wrap=exp2,--wrap=log,--wrap=log2,--wrap=pow")
add_library(tessaril_glibc_floor_objects OBJECT ${PROJECT_SOURCE_DIR}/dist/portable/glibc-floor.cpp)
set_target_properties(tessaril_glibc_floor_objects PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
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
