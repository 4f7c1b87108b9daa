# Qt's attributions of the code by other authors inside it, as a program
# linked against a static Qt lists them: included by collect-licences.cmake,
# which writes the licence texts, and by tests/install/check-licences.cmake,
# which checks them.

# The parts every such program links in; each platform's list adds its own.
set(QT_THIRD_PARTY_COMMON ${CMAKE_CURRENT_LIST_DIR}/qt-third-party)

# The qt_attribution.json files (relative to Qt's source) a program links in:
# those of dist/qt-third-party, then those of PLATFORM_LIST. A line in both
# would write its licences twice, so it stops the run.
function(qt_third_party_attributions platform_list out)
  file(STRINGS ${QT_THIRD_PARTY_COMMON} common REGEX "^[^#]")
  file(STRINGS ${platform_list} own REGEX "^[^#]")
  foreach(attribution IN LISTS own)
    if(attribution IN_LIST common)
      message(FATAL_ERROR "${platform_list}: ${attribution} is already in ${QT_THIRD_PARTY_COMMON}")
    endif()
  endforeach()
  set(${out} ${common} ${own} PARENT_SCOPE)
endfunction()

# For each entry of each attribution file in ATTRIBUTIONS (one file holds one
# entry or an array of them) calls CALLBACK(<entry's JSON> <its folder>
# <its licence files>): the files its LicenseFile and LicenseFiles name,
# relative to that folder, none where it names none.
function(qt_for_each_attribution qt_source attributions callback)
  foreach(attribution IN LISTS attributions)
    file(READ ${qt_source}/${attribution} json)
    get_filename_component(dir ${qt_source}/${attribution} DIRECTORY)
    string(JSON type TYPE "${json}")
    if(type STREQUAL "ARRAY")
      string(JSON count LENGTH "${json}")
      math(EXPR last "${count} - 1")
      foreach(i RANGE ${last})
        string(JSON entry GET "${json}" ${i})
        _qt_attribution_entry("${entry}" "${dir}" ${callback})
      endforeach()
    else()
      _qt_attribution_entry("${json}" "${dir}" ${callback})
    endif()
  endforeach()
endfunction()

# One entry: the licence files it names, handed to CALLBACK with it.
function(_qt_attribution_entry json dir callback)
  set(licence_files "")
  string(JSON licence_file ERROR_VARIABLE missing GET "${json}" LicenseFile)
  if(NOT missing AND NOT licence_file STREQUAL "")
    list(APPEND licence_files ${licence_file})
  endif()
  string(JSON count ERROR_VARIABLE missing LENGTH "${json}" LicenseFiles)
  if(NOT missing AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON licence_file GET "${json}" LicenseFiles ${i})
      list(APPEND licence_files ${licence_file})
    endforeach()
  endif()
  cmake_language(CALL ${callback} "${json}" "${dir}" "${licence_files}")
endfunction()
