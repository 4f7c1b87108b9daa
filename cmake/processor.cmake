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
