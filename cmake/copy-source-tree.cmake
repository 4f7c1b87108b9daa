# Copies Tessaril's working tree as the source archives hold it into DEST:
# every file git does not ignore, committed or not (any of them may have
# been compiled in), without .git, readable by all. Also included by
# dist/write-source-archive.cmake with SOURCE and DEST set.
#
#   cmake -DSOURCE=<checkout> -DDEST=<folder> -P copy-source-tree.cmake
cmake_minimum_required(VERSION 3.25)
# The checkout is read whoever owns it, as the build reads it.
# A name git would quote (a control character, a quote or backslash) or one
# with a semicolon or a bracket, which CMake's lists split at or group by,
# stops the copy.
execute_process(COMMAND git -c safe.directory=${SOURCE} -c core.quotePath=false -C ${SOURCE}
                        ls-files --cached --others --exclude-standard
                OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
if(listing MATCHES "(^|\n)(\"[^\n]*|[^\n]*[];[][^\n]*)")
  message(FATAL_ERROR "cannot copy a file of this name into the source: ${CMAKE_MATCH_2}")
endif()
string(REPLACE "\n" ";" files "${listing}")
file(MAKE_DIRECTORY ${DEST})
foreach(file IN LISTS files)
  # A file deleted but not yet committed is listed and is not there.
  if(file AND EXISTS ${SOURCE}/${file})
    cmake_path(GET file PARENT_PATH parent)
    file(COPY ${SOURCE}/${file} DESTINATION ${DEST}/${parent})
  endif()
endforeach()
execute_process(COMMAND chmod -R a+rX,go-w ${DEST} COMMAND_ERROR_IS_FATAL ANY)
