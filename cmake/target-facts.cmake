# tessaril_target_facts(TARGET): what the target's file (targets/TARGET.json)
# says of it, read by the one reader the scripts use too, as variables
# fact_<NAME> in the caller's scope (a list for a list; a nested name as
# fact_sysroot.release). Stops if no file names the target.
function(tessaril_target_facts target)
  execute_process(COMMAND ${CMAKE_COMMAND} -P ${PROJECT_SOURCE_DIR}/scripts/lib/target-facts.cmake
                  OUTPUT_VARIABLE facts COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "\n${target}\t[^\n]*" facts "\n${facts}")
  set(names "")
  foreach(line IN LISTS facts)
    string(REGEX MATCH "\t([^\t]*)\t(.*)$" line "${line}")
    list(APPEND fact_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    list(APPEND names ${CMAKE_MATCH_1})
  endforeach()
  if(NOT fact_architecture)
    message(FATAL_ERROR "no target '${target}' in targets/ (TESSARIL_TARGET)")
  endif()
  list(REMOVE_DUPLICATES names)
  foreach(name IN LISTS names)
    set(fact_${name} "${fact_${name}}" PARENT_SCOPE)
  endforeach()
endfunction()
