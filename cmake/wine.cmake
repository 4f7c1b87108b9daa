# Tests of the Windows build run under Wine when CMAKE_CROSSCOMPILING_EMULATOR
# names it: in a private prefix inside the build folder, without Wine's debug
# output and without the prompts to install Mono and Gecko. The prefix is made,
# with the Song face the window is laid out for among its fonts and a Latin
# face standing in for Windows' own (UMing lacks some signs, such as "−"), by
# the wine_prefix test that every such test waits for.
#
#   tessaril_run_under_wine(TEST)

if(CMAKE_CROSSCOMPILING_EMULATOR MATCHES "wine")
  set(TESSARIL_WINE_ENVIRONMENT
      WINEDEBUG=-all
      WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix
      "WINEDLLOVERRIDES=mscoree,mshtml=")
  add_test(NAME wine_prefix
           COMMAND ${CMAKE_COMMAND} -E env ${TESSARIL_WINE_ENVIRONMENT}
                   ${CMAKE_COMMAND} -DWINE=${CMAKE_CROSSCOMPILING_EMULATOR}
                   -DFONTS=${TESSARIL_CARRIED_FONT}$<SEMICOLON>${TESSARIL_LATIN_FONT}
                   -P ${CMAKE_CURRENT_LIST_DIR}/wine-prefix.cmake)
  set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 600)
endif()

function(tessaril_run_under_wine test)
  if(DEFINED TESSARIL_WINE_ENVIRONMENT)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${TESSARIL_WINE_ENVIRONMENT})
    set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED wine_prefix)
  endif()
endfunction()
