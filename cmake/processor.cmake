# TESSARIL_PROCESSOR: the processor family the program is built for, which
# picks the files that set its floating-point controls (x86, aarch64 or
# loongarch64). TESSARIL_ELF_MACHINE: its name as readelf -h gives it last,
# by which dist/portable/elf-policy names a machine.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86|x86)$")
  set(TESSARIL_PROCESSOR x86)
  set(TESSARIL_ELF_MACHINE X86-64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
  set(TESSARIL_PROCESSOR aarch64)
  set(TESSARIL_ELF_MACHINE AArch64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(loongarch64|loong64)$")
  set(TESSARIL_PROCESSOR loongarch64)
  set(TESSARIL_ELF_MACHINE LoongArch)
else()
  message(FATAL_ERROR "No floating-point controls for the processor ${CMAKE_SYSTEM_PROCESSOR}: "
                      "the number core needs a file core/processor/float_control_<family>.cpp "
                      "and a long double with at least a 64-bit significand")
endif()

# TESSARIL_GLIBC_FLOOR: the oldest glibc the self-contained program of this
# machine runs on, the glibc ceiling dist/portable/elf-policy sets for it.
file(STRINGS ${PROJECT_SOURCE_DIR}/dist/portable/elf-policy ceiling
     REGEX "^ceiling +${TESSARIL_ELF_MACHINE} +[*] +GLIBC_[0-9]+[.][0-9]+ ")
if(NOT ceiling MATCHES "GLIBC_(2[.][0-9]+) ")
  message(FATAL_ERROR "dist/portable/elf-policy sets no glibc ceiling for ${TESSARIL_ELF_MACHINE}")
endif()
set(TESSARIL_GLIBC_FLOOR ${CMAKE_MATCH_1})
