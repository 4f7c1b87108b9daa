# Writes texts for Windows users: UTF-8 with a byte-order mark, so that
# every editor reads the Chinese as such, and CRLF line ends, whatever the
# inputs had.
#
#   cmake -DOUTPUT=<file> -DINPUTS=<file>[;<file>...] -P windows-text.cmake
#                         OUTPUT is the inputs one after the other
#   cmake -DFROM=<folder> -DTO=<folder> -P windows-text.cmake
#                         each FROM/*.txt becomes TO/*.txt
cmake_minimum_required(VERSION 3.25)
string(ASCII 239 187 191 bom)

function(write_windows_text output)
  set(text "")
  foreach(input IN LISTS ARGN)
    file(READ ${input} part)
    string(REGEX REPLACE "^${bom}" "" part "${part}")
    string(APPEND text "${part}")
  endforeach()
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${output} "${bom}${text}")
endfunction()

if(DEFINED FROM AND DEFINED TO)
  file(GLOB texts RELATIVE ${FROM} ${FROM}/*.txt)
  file(MAKE_DIRECTORY ${TO})
  foreach(name IN LISTS texts)
    write_windows_text(${TO}/${name} ${FROM}/${name})
  endforeach()
elseif(DEFINED OUTPUT AND DEFINED INPUTS)
  write_windows_text(${OUTPUT} ${INPUTS})
else()
  message(FATAL_ERROR "windows-text.cmake needs -DOUTPUT and -DINPUTS, or -DFROM and -DTO")
endif()
