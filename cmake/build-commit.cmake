# Writes OUTPUT, a header naming the commit SOURCE is checked out at as git
# describes it, with "-dirty" when tracked files differ from it or files git
# does not ignore are not in it. Outside a git checkout (an unpacked source
# archive) or without git the text says so; in a checkout that git fails to
# read, the build stops with git's reason. The file is rewritten only when
# the text changes, so an unchanged commit rebuilds nothing.
#
#   cmake -DSOURCE=<source dir> -DOUTPUT=<header> -P build-commit.cmake

cmake_minimum_required(VERSION 3.25)
file(REAL_PATH ${SOURCE} source)

# The build reads the checkout it compiles, whoever owns it: git's refusal of
# a checkout owned by another user (as under sudo) is lifted for this one.
function(run_git result)
  execute_process(COMMAND ${git} -c safe.directory=${source} -C ${source} ${ARGN}
                  OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE failed
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
  if(failed)
    string(JOIN " " command ${ARGN})
    message(FATAL_ERROR "cannot name the commit built from: git ${command} in ${source}: ${error}")
  endif()
  set(${result} "${output}" PARENT_SCOPE)
endfunction()

find_program(git git)
if(NOT EXISTS ${source}/.git)
  set(commit "unknown (not built from a git checkout)")
elseif(NOT git)
  set(commit "unknown (git not found)")
else()
  run_git(commit describe --always --abbrev=12)
  # Untracked files count as changes: they may well have been compiled in.
  run_git(changes --no-optional-locks status --porcelain --untracked-files=normal)
  if(changes)
    string(APPEND commit -dirty)
  endif()
endif()
file(CONFIGURE OUTPUT ${OUTPUT}
     CONTENT "// Written by cmake/build-commit.cmake at build time.\n#pragma once\n#define TESSARIL_BUILD_COMMIT \"@commit@\"\n"
     @ONLY)
