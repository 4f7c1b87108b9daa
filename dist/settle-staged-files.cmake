# Run by cpack once a package's files are staged (and laid out): every file
# and folder readable by all and writable by its owner only, and dated at
# SOURCE_DATE_EPOCH where it is set, as the packages record both. So neither
# the umask the build ran under nor the time it ran at shows, and the same
# commit gives the same bytes.
execute_process(COMMAND chmod -R u+w,go-w,a+rX ${CPACK_TEMPORARY_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
