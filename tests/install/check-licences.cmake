# Checks the licence texts of a program that links a static Qt (the Windows
# program, the self-contained Linux one): every part of Qt's source that the
# link map shows in the program is listed in dist/qt-third-party or in the
# platform's own list (LIST), and every licence file of every listed part is
# in Qt-third-party.txt in full. Windows texts begin with a byte-order mark
# (TEXT=windows).
#
#   cmake -DFOLDER=<unpacked portable folder> -DQT_SOURCE=<qt6-base source>
#         -DLINK_MAP=<tessaril.map> -DLIST=<platform's qt-third-party> [-DTEXT=windows]
#         -P check-licences.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../dist/qt-licences.cmake)
# Failures are counted wherever they are found, in a function or not.
set_property(GLOBAL PROPERTY failures 0)
function(fail message)
  message("FAIL: ${message}")
  get_property(failures GLOBAL PROPERTY failures)
  math(EXPR failures "${failures} + 1")
  set_property(GLOBAL PROPERTY failures ${failures})
endfunction()

# The notices as written, without a Windows text's byte-order mark (file(READ)
# gives LF line ends).
file(READ ${FOLDER}/licences/Qt-third-party.txt notices)
if(TEXT STREQUAL "windows")
  string(SUBSTRING "${notices}" 3 -1 notices)
endif()

# The parts of Qt's source in the program: a folder under src/3rdparty one of
# whose sources was compiled into an object the link map names.
file(STRINGS ${LINK_MAP} members REGEX "\\.a\\([^)]+\\.o(bj)?\\)")
list(TRANSFORM members REPLACE ".*\\.a\\(([^)]+)\\.o(bj)?\\).*" "\\1")
list(REMOVE_DUPLICATES members)
qt_third_party_attributions(${LIST} listed)
file(GLOB parts LIST_DIRECTORIES true ${QT_SOURCE}/src/3rdparty/*)
set(attributed_parts "")
foreach(part IN LISTS parts)
  if(EXISTS ${part}/qt_attribution.json)
    file(GLOB_RECURSE sources RELATIVE ${part} ${part}/*.c ${part}/*.cc ${part}/*.cpp)
    list(TRANSFORM sources REPLACE ".*/" "")
    get_filename_component(part_name ${part} NAME)
    set(sources_${part_name} ${sources})
    list(APPEND attributed_parts ${part})
  endif()
endforeach()
foreach(part IN LISTS attributed_parts)
  get_filename_component(part_name ${part} NAME)
  file(RELATIVE_PATH attribution ${QT_SOURCE} ${part}/qt_attribution.json)
  foreach(source IN LISTS sources_${part_name})
    if(NOT source IN_LIST members)
      continue()
    endif()
    # A name that a listed part also has (zlib's adler32.c is in FreeType's
    # source too) shows only that some part with it is linked in.
    set(shared_with_listed FALSE)
    foreach(other IN LISTS attributed_parts)
      get_filename_component(other_name ${other} NAME)
      file(RELATIVE_PATH other_attribution ${QT_SOURCE} ${other}/qt_attribution.json)
      if(NOT other STREQUAL part AND other_attribution IN_LIST listed
         AND source IN_LIST sources_${other_name})
        set(shared_with_listed TRUE)
      endif()
    endforeach()
    if(shared_with_listed)
      continue()
    endif()
    if(NOT attribution IN_LIST listed)
      fail("the program contains ${source} from Qt's ${attribution}, which no qt-third-party lists")
    else()
      message("linked in: ${attribution}")
    endif()
    break()
  endforeach()
endforeach()

# Each listed part's licence texts, in full.
function(check_entry json dir licence_files)
  string(JSON name GET "${json}" Name)
  string(FIND "${notices}" "Name: ${name}\n" at)
  if(at EQUAL -1)
    fail("Qt-third-party.txt has no section for ${name}")
  endif()
  foreach(file IN LISTS licence_files)
    file(READ ${dir}/${file} text)
    string(FIND "${notices}" "${text}" at)
    if(at EQUAL -1)
      fail("Qt-third-party.txt lacks the text of ${file} for ${name}")
    endif()
  endforeach()
endfunction()
qt_for_each_attribution(${QT_SOURCE} "${listed}" check_entry)

get_property(failures GLOBAL PROPERTY failures)
if(NOT failures EQUAL 0)
  message(FATAL_ERROR "${failures} failure(s)")
endif()
message("every part of Qt linked in is listed, with its licence texts in full: passed")
