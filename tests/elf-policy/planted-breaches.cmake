# Builds small programs against stub libraries whose version scripts define
# the symbol versions the desks' libraries have and newer ones, each program
# needing what one case says, and checks that CHECK passes the clean ones and
# fails each other one, naming its one breach. Built with -nostdlib, they ask
# nothing of the machine's own C library, whatever its version.
#
# With MODE=make it only builds them (as the build does, where the compiler
# is); otherwise it only checks them (as the test does, where CHECK runs).
#
#   cmake -DMODE=make|check -DCOMPILER=<C++ compiler> -DPROCESSOR=x86_64|aarch64|loongarch64
#         -DCEILING=<the machine's glibc ceiling in dist/portable/elf-policy, 2.28>
#         -DCHECK=<scripts/lib/check-elf> -DWORK=<scratch folder> -P planted-breaches.cmake
cmake_minimum_required(VERSION 3.25)

if(PROCESSOR MATCHES "^(x86_64|amd64|AMD64)$")
  set(own_loader ld-linux-x86-64.so.2)
  set(other_loader ld-linux-aarch64.so.1)
elseif(PROCESSOR MATCHES "^(aarch64|arm64)$")
  set(own_loader ld-linux-aarch64.so.1)
  set(other_loader ld-linux-x86-64.so.2)
elseif(PROCESSOR MATCHES "^(loongarch64|loong64)$")
  set(own_loader ld-linux-loongarch-lp64d.so.1)
  set(other_loader ld-linux-x86-64.so.2)
else()
  message(FATAL_ERROR "no loader known for ${PROCESSOR}")
endif()

# The machine's glibc ceiling in the policy, the version just above it and
# one well above.
string(REGEX MATCH "^2[.]([0-9]+)$" _ "${CEILING}")
set(top 2.${CMAKE_MATCH_1})
math(EXPR minor "${CMAKE_MATCH_1} + 1")
set(above 2.${minor})
math(EXPR minor "${CMAKE_MATCH_1} + 6")
set(far 2.${minor})
string(REPLACE "." "[.]" top_re "${top}")
string(REPLACE "." "[.]" above_re "${above}")
string(REPLACE "." "[.]" far_re "${far}")

# The stub libraries: a soname, then VERSION:SYMBOL for each symbol it defines
# (a bare SYMBOL has no version). The C++ library's and libgcc's versions sit
# in the stub C library, an allowed one, so that the version is their only
# breach.
set(stubs
  "libc.so.6 GLIBC_2.2.5:libc_old GLIBC_2.3:libc_three GLIBC_${top}:libc_ceiling GLIBC_${above}:libc_after GLIBC_${far}:libc_new GLIBC_PRIVATE:libc_private GLIBCXX_3.4:cxx_library CXXABI_1.3:cxx_runtime GCC_3.0:cxx_unwinder"
  "libxkbcommon.so.0 V_0.5.0:xkb_five V_0.8.0:xkb_eight V_1.0.0:xkb_one"
  "libxkbcommon-x11.so.0 V_0.5.0:x11_five V_0.8.0:x11_eight"
  "libfontconfig.so.1 FC_2.0:fc_two"
  "libz.so.1 z_plain"
  "${own_loader} GLIBC_2.3:own_loader_call"
  "${other_loader} GLIBC_2.17:other_loader_call")

# The cases: NAME|SYMBOLS CALLED|LINK FLAGS|EXPECTED. EXPECTED is "pass" and a
# regular expression for what CHECK prints, or "fail" and one for the single
# breach it must report. Each program is linked against every stub, as
# needed, so that it needs exactly the libraries of the symbols it calls.
set(cases
  "clean: versions up to each ceiling, 2.3 below ${top}|libc_old libc_three libc_ceiling xkb_five xkb_eight x11_five own_loader_call||pass newest C library version GLIBC_${top_re}. needs .*libc[.]so[.]6"
  "clean: newer and forbidden versions only defined, not needed|libc_old|-shared -Wl,--version-script=${WORK}/defines.map|pass newest C library version GLIBC_2[.]2[.]5"
  "a C library version just above the ceiling|libc_old libc_after||fail needs GLIBC_${above_re} from libc[.]so[.]6, above GLIBC_${top_re} .*: libc_after$"
  "a C library version well above it|libc_new libc_ceiling||fail needs GLIBC_${far_re} from libc[.]so[.]6, above GLIBC_${top_re} .*: libc_new$"
  "the C library's private symbols|libc_old libc_private||fail needs GLIBC_PRIVATE from libc[.]so[.]6"
  "the system's C++ library|libc_old cxx_library||fail needs GLIBCXX_3[.]4 from"
  "the system's C++ runtime support|cxx_runtime||fail needs CXXABI_1[.]3 from"
  "the system's libgcc_s|cxx_unwinder||fail needs GCC_3[.]0 from"
  "an xkbcommon version newer than Debian 10's|xkb_five xkb_one||fail needs V_1[.]0[.]0 from libxkbcommon[.]so[.]0, above V_0[.]8[.]0 .*: xkb_one$"
  "xkbcommon-x11's own ceiling, below xkbcommon's|x11_five x11_eight||fail needs V_0[.]8[.]0 from libxkbcommon-x11[.]so[.]0, above V_0[.]5[.]0 .*: x11_eight$"
  "a version family without a ceiling|fc_two||fail needs FC_2[.]0 from libfontconfig[.]so[.]1, whose family"
  "a library not in the list|libc_old z_plain||fail needs libz[.]so[.]1, which"
  "another machine's loader as a needed library|libc_old other_loader_call||fail needs ${other_loader}, which"
  "another machine's loader as the interpreter|libc_old|-Wl,--dynamic-linker=/lib/${other_loader}|fail interpreter /lib/${other_loader}")

if(MODE STREQUAL "make")
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK}/stubs)
  # A program defining versions itself: newer and forbidden ones, which it needs
  # of nobody.
  file(WRITE ${WORK}/defines.map "GLIBC_2.34 { global: start; local: *; };\nGLIBCXX_3.4 { global: defined_here; };\n")

  function(compile output)
    execute_process(COMMAND ${COMPILER} -fPIC -nostdlib ${ARGN} -o ${output}
                    RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${COMPILER} could not make ${output}:\n${errors}")
    endif()
  endfunction()

  set(stub_files "")
  foreach(stub IN LISTS stubs)
    string(REPLACE " " ";" fields "${stub}")
    list(POP_FRONT fields soname)
    set(source "")
    set(nodes "")
    foreach(field IN LISTS fields)
      string(REPLACE ":" ";" parts "${field}")
      list(GET parts -1 symbol)
      string(APPEND source "extern \"C\" void ${symbol}() {}\n")
      list(LENGTH parts count)
      if(count EQUAL 2)
        list(GET parts 0 version)
        string(APPEND nodes "${version} { global: ${symbol}; };\n")
      endif()
    endforeach()
    file(WRITE ${WORK}/stubs/${soname}.cpp "${source}")
    set(versions "")
    if(nodes)
      file(WRITE ${WORK}/stubs/${soname}.map "${nodes}")
      set(versions -Wl,--version-script=${WORK}/stubs/${soname}.map)
    endif()
    compile(${WORK}/stubs/${soname} -shared -Wl,-soname,${soname} ${versions} ${WORK}/stubs/${soname}.cpp)
    list(APPEND stub_files ${WORK}/stubs/${soname})
  endforeach()

endif()

set(failures 0)
set(number 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 calls)
  list(GET fields 2 flags)
  list(GET fields 3 expected)
  math(EXPR number "${number} + 1")
  set(program ${WORK}/case-${number})
  if(MODE STREQUAL "make")
    set(source "extern \"C\" void defined_here() {}\n")
    set(body "")
    string(REPLACE " " ";" calls "${calls}")
    foreach(symbol IN LISTS calls)
      string(APPEND source "extern \"C\" void ${symbol}();\n")
      string(APPEND body "    ${symbol}();\n")
    endforeach()
    file(WRITE ${program}.cpp "${source}extern \"C\" void start() {\n${body}}\n")
    separate_arguments(flags UNIX_COMMAND "${flags}")
    compile(${program} -Wl,-e,start ${flags} ${program}.cpp -Wl,--as-needed ${stub_files})
    continue()
  endif()

  # Run as on a Chinese desk: readelf then translates its field names, which
  # the check must not read as missing versions.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 LANGUAGE=zh_CN:zh
                          ${CHECK} ${program} RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "^(pass|fail) " "" pattern "${expected}")
  string(STRIP "${err}" breaches)
  string(REPLACE "${program}: " "" breaches "${breaches}")
  string(REGEX MATCHALL "\n" newlines "${breaches}")
  if(expected MATCHES "^pass ")
    string(STRIP "${out}" summary)
    if(NOT result EQUAL 0 OR NOT err STREQUAL "" OR NOT summary MATCHES "${pattern}")
      message("FAIL ${name}: passed no check or said otherwise (exit ${result})\n${out}${err}")
      math(EXPR failures "${failures} + 1")
    else()
      message("ok ${name}: ${summary}")
    endif()
  elseif(NOT result EQUAL 1 OR newlines OR NOT breaches MATCHES "${pattern}")
    message("FAIL ${name}: not the one breach expected (exit ${result})\n${out}${err}")
    math(EXPR failures "${failures} + 1")
  else()
    message("ok ${name}: ${breaches}")
  endif()
endforeach()
if(MODE STREQUAL "make")
  return()
endif()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of the planted cases went wrong")
endif()
