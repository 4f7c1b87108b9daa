# tessaril_delivery_names(NAME=VALUE...): called in a target's dist/ folder,
# names what scripts/package makes of the build. Each NAME is set to its
# VALUE there and where the folder was added from (for the checks in
# tests/install), and the pairs become TESSARIL_DELIVERY_FACTS there (for
# delivery.env, which the packaging reads), so that each name is written once.
macro(tessaril_delivery_names)
  foreach(pair IN ITEMS ${ARGN})
    string(REGEX MATCH "^([A-Z_]+)=(.*)$" pair "${pair}")
    set(${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    set(${CMAKE_MATCH_1} ${CMAKE_MATCH_2} PARENT_SCOPE)
  endforeach()
  set(TESSARIL_DELIVERY_FACTS ${ARGN} PARENT_SCOPE)
endmacro()
