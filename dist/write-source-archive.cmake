# Writes the complete corresponding source of a program built against a
# static Qt as one archive: FOLDER/tessaril/ (Tessaril's working tree as
# built: every file git does not ignore, committed or not, as any of them may
# have been compiled in), FOLDER/qt6-base/ (Debian's source package of the
# Qt it was built with), FOLDER/qt-configure-options.txt (the command Qt was
# configured with, as it ran) and FOLDER/README.txt saying so for PROGRAM.
# Written in name order, owned by 0, readable by all and dated
# SOURCE_DATE_EPOCH where it is set, so that the same commit gives the same
# bytes; a .zip's texts are written for Windows (windows-text.cmake).
#
#   cmake -DSOURCE=<checkout> -DBUILD=<build folder> -DOUTPUT=<archive .tar.gz|.zip>
#         -DTARGET=<target> -DPROGRAM=<file name> -DVERSION=<version>
#         -DQT_VERSION=<Debian version> -DQT_PREFIX=<static Qt>
#         -DQT_SOURCE_PACKAGE=<folder of qt6-base_*> -P write-source-archive.cmake
cmake_minimum_required(VERSION 3.25)
cmake_path(GET OUTPUT FILENAME name)
string(REGEX REPLACE "\\.(tar\\.gz|zip)$" "" folder_name ${name})
set(work ${BUILD}/source-archive)
set(folder ${work}/${folder_name})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${folder}/qt6-base)

set(DEST ${folder}/tessaril)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/copy-source-tree.cmake)

# An archive without a file that was compiled is no source of the program:
# one that git ignores stops the writing.
file(READ ${BUILD}/compile_commands.json commands)
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" source_pattern "${SOURCE}")
string(REGEX MATCHALL "\"file\": \"${source_pattern}/[^\"]*\"" compiled "${commands}")
list(REMOVE_DUPLICATES compiled)
foreach(entry IN LISTS compiled)
  string(REGEX REPLACE "^\"file\": \"${source_pattern}/(.*)\"$" "\\1" file "${entry}")
  if(NOT file MATCHES "^build" AND NOT EXISTS ${folder}/tessaril/${file})
    message(FATAL_ERROR "the source archive would lack ${file}, which was compiled (ignored by git?)")
  endif()
endforeach()

file(GLOB qt_package ${QT_SOURCE_PACKAGE}/qt6-base_*)
file(COPY ${qt_package} DESTINATION ${folder}/qt6-base)
file(READ ${QT_PREFIX}/qt-configure-command.txt qt_command)
file(WRITE ${folder}/qt-configure-options.txt
  "# Qt was built by tessaril/scripts/lib/static-qt.sh for the target ${TARGET}\n"
  "# (tessaril/targets/${TARGET}.json) from qt6-base/.\n"
  "${qt_command}")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -P ${CMAKE_CURRENT_LIST_DIR}/../cmake/build-commit.cmake
                OUTPUT_VARIABLE build OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${folder}/README.txt
  "The complete corresponding source of ${PROGRAM} ${VERSION} (${TARGET}): see\n"
  "tessaril/ for Tessaril's own (build ${build}), qt6-base/ for Debian's source\n"
  "package of Qt ${QT_VERSION} and qt-configure-options.txt for how Qt was configured.\n")

# Read on Windows: as the folder's own texts are.
if(OUTPUT MATCHES "\\.zip$")
  foreach(text README.txt qt-configure-options.txt)
    execute_process(COMMAND ${CMAKE_COMMAND} -DOUTPUT=${folder}/${text} -DINPUTS=${folder}/${text}
                            -P ${CMAKE_CURRENT_LIST_DIR}/windows/windows-text.cmake COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
execute_process(COMMAND chmod -R u+w,go-w,a+rX ${folder} COMMAND_ERROR_IS_FATAL ANY)
set(dated)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(dated --mtime=@$ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND find ${folder} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
cmake_path(GET OUTPUT PARENT_PATH output_folder)
file(MAKE_DIRECTORY ${output_folder})
file(REMOVE ${OUTPUT})
if(OUTPUT MATCHES "\\.zip$")
  # A zip's member times are local time, so they are written in UTC; -X
  # leaves out the owner and the access and change times, which would vary.
  file(GLOB_RECURSE members LIST_DIRECTORIES false RELATIVE ${work} ${folder}/*)
  list(SORT members)
  string(JOIN "\n" members ${members})
  file(WRITE ${work}/members "${members}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -X -D -q -9 ${OUTPUT} -@
                  INPUT_FILE ${work}/members WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
else()
  execute_process(
    COMMAND tar --sort=name --owner=0 --group=0 --numeric-owner ${dated}
            --mode=u+w,go-w,a+rX -C ${work} -cf - ${folder_name}
    COMMAND gzip -9n
    OUTPUT_FILE ${OUTPUT}
    COMMAND_ERROR_IS_FATAL ANY)
endif()
file(REMOVE_RECURSE ${work})
