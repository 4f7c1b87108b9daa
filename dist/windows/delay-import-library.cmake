# Makes a delay-import library for one DLL out of MinGW-w64's import library
# for it: the same functions, with the DLL loaded at the first call to one of
# them through the delay-load helper rather than by Windows at start.
#
#   cmake -DNM=<nm> -DDLLTOOL=<dlltool> -DIMPORT_LIBRARY=<libname.a>
#         -DDLL=<name.dll> -DOUTPUT=<libname.a> -P delay-import-library.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NM} ${IMPORT_LIBRARY} OUTPUT_VARIABLE symbols ERROR_QUIET
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL " I __imp_[^\n]+" imports "${symbols}")
list(TRANSFORM imports REPLACE " I __imp_" "")
list(REMOVE_DUPLICATES imports)
if(NOT imports)
  message(FATAL_ERROR "${IMPORT_LIBRARY} names no function")
endif()
list(JOIN imports "\n" exports)
file(WRITE ${OUTPUT}.def "LIBRARY ${DLL}\nEXPORTS\n${exports}\n")
execute_process(COMMAND ${DLLTOOL} --input-def ${OUTPUT}.def --dllname ${DLL}
                        --output-delaylib ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
