# Run by cpack once the folder is staged for the .deb under
# /opt/apps/<appid>/files: checks the program against dist/portable/elf-policy
# and lays out the rest of the package beside the folder. UOS and deepin
# add /opt/apps/<appid>/entries to the desktop's data folders and read the
# store's description from /opt/apps/<appid>/info; for the desktops that read
# only /usr/share (Kylin, openKylin, Debian), the same menu entry, icons,
# metadata and man page go there too, with the command in /usr/bin.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(package ${CPACK_DEBIAN_PACKAGE_NAME})
set(apps /opt/apps/${package})
set(top ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
set(files ${top}${apps}/files)
set(entries ${top}${apps}/entries)
set(entry ${CPACK_TESSARIL_APP_ID}.desktop)

# A program that breaks the policy is not packed.
execute_process(COMMAND ${CPACK_TESSARIL_CHECK_ELF} ${files}/tessaril COMMAND_ERROR_IS_FATAL ANY)

# Installed for every user, the folder needs no way to add itself to the menu.
file(REMOVE ${files}/add-to-menu)
file(COPY ${files}/share/icons DESTINATION ${entries})
file(READ ${files}/share/applications/${entry} text)
string(REGEX REPLACE "(^|\n)Exec=tessaril" "\\1Exec=${apps}/files/tessaril" text "${text}")
file(WRITE ${entries}/applications/${entry} "${text}")
set(PACKAGE ${package})
set(VERSION ${CPACK_PACKAGE_VERSION})
set(ARCH ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
configure_file(${CPACK_TESSARIL_UOS_INFO} ${top}${apps}/info @ONLY)
if(NOT CPACK_TESSARIL_UOS_STORE)
  file(COPY ${entries}/applications/${entry} DESTINATION ${top}/usr/share/applications)
  file(COPY ${files}/share/icons ${files}/share/metainfo ${files}/share/man
       DESTINATION ${top}/usr/share)
  file(COPY ${CPACK_TESSARIL_COPYRIGHT} DESTINATION ${top}/usr/share/doc/${package})
  file(MAKE_DIRECTORY ${top}/usr/bin)
  file(CREATE_LINK ${apps}/files/tessaril ${top}/usr/bin/tessaril SYMBOLIC)
endif()

# The desk's packages the program needs: those of the libraries it names,
# as the policy gives them, the C library from the floor on.
execute_process(COMMAND ${CPACK_TESSARIL_CHECK_ELF} --depends ${files}/tessaril
                OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" depends "${depends}")
list(TRANSFORM depends REPLACE "^libc6$" "libc6 (>= ${CPACK_TESSARIL_GLIBC_FLOOR})")
list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
