# Writes OUTPUT, a header naming the commit SOURCE is checked out at as git
# describes it ("unknown" without git or outside a repository). The file is
# rewritten only when the text changes, so an unchanged commit rebuilds nothing.
#
#   cmake -DSOURCE=<source dir> -DOUTPUT=<header> -P build-commit.cmake

cmake_minimum_required(VERSION 3.25)
set(commit unknown)
find_program(git git)
if(git)
  execute_process(COMMAND ${git} -C ${SOURCE} describe --always --dirty --abbrev=12
                  OUTPUT_VARIABLE described RESULT_VARIABLE failed
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT failed AND described)
    set(commit ${described})
  endif()
endif()
file(CONFIGURE OUTPUT ${OUTPUT}
     CONTENT "// Written by cmake/build-commit.cmake at build time.\n#pragma once\n#define TESSARIL_BUILD_COMMIT \"@commit@\"\n"
     @ONLY)
