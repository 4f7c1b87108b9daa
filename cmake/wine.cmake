# Tests of the Windows build run under Wine when CMAKE_CROSSCOMPILING_EMULATOR
# names it: in a private prefix inside the build folder, without Wine's debug
# output and without the prompts to install Mono and Gecko. The prefix is made,
# with the Song face the window is laid out for among its fonts and a Latin
# face standing in for Windows' own (UMing lacks some signs, such as "−"), by
# a test that every such test waits for.
#
# A test that shows windows on a virtual screen (ON_SCREEN) gets a prefix of
# its own. Wine's server keeps one desktop per prefix, made by whichever
# program comes first: beside an offscreen test, an on-screen one finds a
# desktop with no screen ("CreateWindowEx failed") and the offscreen one never
# ends.
#
#   tessaril_run_under_wine(TEST [ON_SCREEN])

# tessaril_wine_prefix(NAME): the test that makes the prefix NAME, once.
function(tessaril_wine_prefix name)
  get_property(made GLOBAL PROPERTY TESSARIL_WINE_PREFIXES)
  if(name IN_LIST made)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY TESSARIL_WINE_PREFIXES ${name})
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${CMAKE_BINARY_DIR}/${name}
                   ${TESSARIL_WINE_ENVIRONMENT}
                   ${CMAKE_COMMAND} -DWINE=${CMAKE_CROSSCOMPILING_EMULATOR}
                   -DFONTS=${TESSARIL_CARRIED_FONT}$<SEMICOLON>${TESSARIL_LATIN_FONT}
                   -P ${PROJECT_SOURCE_DIR}/cmake/wine-prefix.cmake)
  set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${name} TIMEOUT 600)
endfunction()

if(CMAKE_CROSSCOMPILING_EMULATOR MATCHES "wine")
  set(TESSARIL_WINE_ENVIRONMENT WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=")
endif()

function(tessaril_run_under_wine test)
  cmake_parse_arguments(ARG "ON_SCREEN" "" "" ${ARGN})
  if(DEFINED TESSARIL_WINE_ENVIRONMENT)
    if(ARG_ON_SCREEN)
      set(prefix wine_prefix_on_screen)
    else()
      set(prefix wine_prefix)
    endif()
    tessaril_wine_prefix(${prefix})
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
                 WINEPREFIX=${CMAKE_BINARY_DIR}/${prefix} ${TESSARIL_WINE_ENVIRONMENT})
    set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED ${prefix})
  endif()
endfunction()
