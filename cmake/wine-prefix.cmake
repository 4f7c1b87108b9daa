# Makes the Wine prefix the Windows tests run in, and installs into its Fonts
# folder the Song face the window is laid out for (as a link to Debian's), as
# a Chinese Windows has SimSun there, and any further fonts named.
#
#   cmake -DWINE=wine -DFONTS=<font files> -P wine-prefix.cmake   (WINEPREFIX set)
execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "wineboot failed: ${failed}")
endif()
execute_process(COMMAND wineserver --wait)
foreach(font IN LISTS FONTS)
  get_filename_component(name ${font} NAME)
  set(link $ENV{WINEPREFIX}/drive_c/windows/Fonts/${name})
  file(REMOVE ${link})
  file(CREATE_LINK ${font} ${link} SYMBOLIC)
endforeach()
