# Run by cpack once it has made the .tar.gz. CPack's archive lists the files
# in the order the file system gives them, names their owners and has no
# entry for the top folder, so the same commit would not give the same bytes
# on another machine: the archive is written again from the same staged
# folder, in name order, owned by 0, readable by all and dated
# SOURCE_DATE_EPOCH where it is set.
if(NOT CPACK_GENERATOR STREQUAL "TGZ")
  return()
endif()
find_program(tar tar REQUIRED)
find_program(gzip gzip REQUIRED)
get_filename_component(parent ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
get_filename_component(folder ${CPACK_TEMPORARY_DIRECTORY} NAME)
set(dated)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(dated --mtime=@$ENV{SOURCE_DATE_EPOCH})
endif()
execute_process(
  COMMAND ${tar} --sort=name --owner=0 --group=0 --numeric-owner ${dated}
          --mode=u+w,go-w,a+rX -C ${parent} -cf - ${folder}
  COMMAND ${gzip} -9n
  OUTPUT_FILE ${CPACK_PACKAGE_FILES}
  COMMAND_ERROR_IS_FATAL ANY)
