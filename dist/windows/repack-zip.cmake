# Run by cpack once it has made the .zip. CPack's zip lists the files in the
# order the file system gives them and has no entry for the top folder, so
# the same commit would not give the same bytes on another machine: the zip
# is written again from the same staged folder by zip, in name order, every
# file readable by all and dated as staged (settle-staged-files.cmake), its
# times in UTC, without owners or access times (-X).
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
  return()
endif()
find_program(zip zip REQUIRED)
get_filename_component(parent ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
get_filename_component(folder ${CPACK_TEMPORARY_DIRECTORY} NAME)
file(GLOB_RECURSE files RELATIVE ${parent} ${CPACK_TEMPORARY_DIRECTORY}/*)
list(SORT files)
string(JOIN "\n" listing ${files})
file(WRITE ${parent}/${folder}.files "${listing}\n")
file(REMOVE ${CPACK_PACKAGE_FILES})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${zip} -X -D -q -9 ${CPACK_PACKAGE_FILES} -@
                INPUT_FILE ${parent}/${folder}.files WORKING_DIRECTORY ${parent}
                COMMAND_ERROR_IS_FATAL ANY)
