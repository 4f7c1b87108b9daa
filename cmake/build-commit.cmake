# Names the commit SOURCE is checked out at as git describes it, with "-dirty"
# when tracked files differ from it or files git does not ignore are not in
# it. Outside a git checkout (an unpacked source archive) or without git the
# text says so; in a checkout that git fails to read, the run stops with
# git's reason.
#
# With OUTPUT, writes the text into that header for the program (rewritten
# only when the text changes, so an unchanged commit rebuilds nothing); with
# TEMPLATE too, writes OUTPUT from TEMPLATE with @TESSARIL_BUILD@ replaced by
# it instead; without either, prints it alone on stdout. So the packages'
# texts name a build as the program does.
#
#   cmake -DSOURCE=<source dir> -DOUTPUT=<header> -P build-commit.cmake
#   cmake -DSOURCE=<source dir> -DTEMPLATE=<text.in> -DOUTPUT=<text> -P build-commit.cmake
#   cmake -DSOURCE=<source dir> -P build-commit.cmake

cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED SOURCE)
  message(FATAL_ERROR "build-commit.cmake needs -DSOURCE=<source dir>")
endif()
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
if(DEFINED TEMPLATE)
  set(TESSARIL_BUILD "${commit}")
  configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
elseif(DEFINED OUTPUT)
  file(CONFIGURE OUTPUT ${OUTPUT}
       CONTENT "// Written by cmake/build-commit.cmake at build time.\n#pragma once\n#define TESSARIL_BUILD_COMMIT \"@commit@\"\n"
       @ONLY)
else()
  # message() writes to stderr; a child's output goes to this run's stdout.
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${commit}" COMMAND_ERROR_IS_FATAL ANY)
endif()
