# Writes the licence texts that travel with a program built against a static
# Qt into DEST: Tessaril's own, Qt's, those of the third-party code in Qt that
# the program links in (listed in dist/qt-third-party and in THIRD_PARTY, the
# platform's own list), those of the compiler's runtime that is linked
# statically (RUNTIME: mingw-w64 for Windows, gcc-N for the self-contained
# Linux build by GCC N, from the system the compiler is in: COMPILER_ROOT, or
# this one), and that of the font carried with it.
#
#   cmake -DQT_SOURCE=<qt6-base source> -DQT_VERSION=<Debian version>
#         -DTHIRD_PARTY=<platform's qt-third-party> -DPROGRAM=<file name>
#         -DRUNTIME=mingw-w64|gcc-N [-DCOMPILER_ROOT=<folder>] -DDEST=<folder>
#         -P collect-licences.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var QT_SOURCE QT_VERSION THIRD_PARTY PROGRAM RUNTIME DEST)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "collect-licences.cmake needs -D${var}=...")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/qt-licences.cmake)
file(MAKE_DIRECTORY ${DEST})

# Tessaril's own licence, GPL-3.0-or-later, as every Debian system has it.
configure_file(/usr/share/common-licenses/GPL-3 ${DEST}/COPYING.txt COPYONLY)
# AR PL UMing, carried for the validation record's Chinese, under the Arphic
# Public License: Debian's copyright file holds it whole, with its origin.
configure_file(/usr/share/doc/fonts-arphic-uming/copyright ${DEST}/AR-PL-UMing.txt COPYONLY)
# Qt is used under its GPL-3.0 option.
configure_file(${QT_SOURCE}/LICENSES/GPL-3.0-only.txt ${DEST}/Qt-GPL-3.0.txt COPYONLY)
configure_file(${QT_SOURCE}/LICENSES/Qt-GPL-exception-1.0.txt ${DEST}/Qt-GPL-exception-1.0.txt
               COPYONLY)

# Debian's copyright paragraph for the files under SOURCE_DIR (relative to
# the source), or nothing.
function(debian_paragraph source_dir out)
  file(READ ${QT_SOURCE}/debian/copyright copyright)
  string(FIND "${copyright}" " ${source_dir}/" at)
  set(paragraph "")
  if(at GREATER -1)
    string(SUBSTRING "${copyright}" 0 ${at} before)
    string(FIND "${before}" "\n\n" start REVERSE)
    math(EXPR start "${start} + 2")
    string(SUBSTRING "${copyright}" ${start} -1 rest)
    string(FIND "${rest}" "\n\n" length)
    string(SUBSTRING "${rest}" 0 ${length} paragraph)
  endif()
  set(${out} "${paragraph}" PARENT_SCOPE)
endfunction()

# One attribution as a section of the notices: its fields, then the text of
# each licence file it names; where it names none, Debian's copyright
# paragraph for its files.
function(append_attribution json dir licence_files)
  set(section "")
  foreach(field Name QtUsage Version Copyright License)
    string(JSON value ERROR_VARIABLE missing GET "${json}" ${field})
    if(NOT missing AND NOT value STREQUAL "")
      string(APPEND section "${field}: ${value}\n")
    endif()
  endforeach()
  foreach(licence_file IN LISTS licence_files)
    file(READ ${dir}/${licence_file} text)
    string(APPEND section "\n${text}")
  endforeach()
  if(NOT licence_files)
    file(RELATIVE_PATH source_dir ${QT_SOURCE} ${dir})
    debian_paragraph(${source_dir} paragraph)
    if(paragraph STREQUAL "")
      message(FATAL_ERROR "${dir}: no licence text for ${section}")
    endif()
    string(APPEND section "\nDebian's copyright file for these files:\n\n${paragraph}\n")
  endif()
  set_property(GLOBAL APPEND_STRING PROPERTY notices
               "================================================================\n${section}\n")
endfunction()

qt_third_party_attributions(${THIRD_PARTY} attributions)
qt_for_each_attribution(${QT_SOURCE} "${attributions}" append_attribution)
get_property(notices GLOBAL PROPERTY notices)
file(WRITE ${DEST}/Qt-third-party.txt
     "Code by other authors inside Qt ${QT_VERSION} that ${PROGRAM} contains, "
     "with its licence.\n\n${notices}")

# The compiler's runtime, linked into the program.
if(RUNTIME STREQUAL "mingw-w64")
  set(runtime_packages gcc-mingw-w64-base mingw-w64-common)
  set(runtime_file MinGW-w64-runtime.txt)
  set(runtime_parts "libstdc++ and libgcc under the GCC Runtime Library Exception, winpthreads and the MinGW-w64 start-up code")
elseif(RUNTIME MATCHES "^gcc-[0-9]+$")
  # The GCC that built the program: Debian's copyright file of that version.
  set(runtime_packages ${RUNTIME}-base)
  set(runtime_file GCC-runtime.txt)
  set(runtime_parts "libstdc++ and libgcc under the GCC Runtime Library Exception")
else()
  message(FATAL_ERROR "RUNTIME is mingw-w64 or gcc-N, not '${RUNTIME}'")
endif()
set(runtime "")
foreach(package IN LISTS runtime_packages)
  file(READ ${COMPILER_ROOT}/usr/share/doc/${package}/copyright text)
  string(APPEND runtime "================================================================\n"
         "Debian package ${package}\n\n${text}\n")
endforeach()
file(WRITE ${DEST}/${runtime_file}
     "The compiler's runtime libraries that ${PROGRAM} contains (${runtime_parts}), "
     "with their licences.\n\n${runtime}")
