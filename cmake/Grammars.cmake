# busplan_add_grammar(<target> SOURCE <file.dg> OUTPUT <name.d32> [INCLUDES <folders>...])
# Compiles a grammar source with grammar_compiler into build/bin beside the programs, with
# its listing (<name>.lst) and manifest (<name>.manifest) beside it. A grammar with errors
# fails the build; included files are tracked through a dependency file.
function(busplan_add_grammar target)
  cmake_parse_arguments(ARG "" "SOURCE;OUTPUT" "INCLUDES" ${ARGN})
  get_filename_component(source ${ARG_SOURCE} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(stem ${ARG_OUTPUT} NAME_WE)
  set(output ${CMAKE_BINARY_DIR}/bin/${ARG_OUTPUT})
  set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${stem}.d32.d)
  set(include_args)
  foreach(folder IN LISTS ARG_INCLUDES)
    get_filename_component(folder ${folder} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND include_args -I ${folder})
  endforeach()
  add_custom_command(
    OUTPUT ${output} ${CMAKE_BINARY_DIR}/bin/${stem}.lst ${CMAKE_BINARY_DIR}/bin/${stem}.manifest
    COMMAND grammar_compiler ${source} -o ${output} ${include_args}
            --listing ${CMAKE_BINARY_DIR}/bin/${stem}.lst --manifest ${CMAKE_BINARY_DIR}/bin/${stem}.manifest
            --depfile ${depfile}
    MAIN_DEPENDENCY ${source}
    DEPENDS grammar_compiler
    DEPFILE ${depfile}
    COMMENT "Compiling grammar ${ARG_SOURCE}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()

# busplan_add_script(<target> SOURCE <file.scx> OUTPUT <name.scb>)
# Compiles a script of the assistants' script language with scxc into build/bin/scripts.
# A script with errors fails the build with "file:line:column: message".
function(busplan_add_script target)
  cmake_parse_arguments(ARG "" "SOURCE;OUTPUT" "" ${ARGN})
  get_filename_component(source ${ARG_SOURCE} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set(output ${CMAKE_BINARY_DIR}/bin/scripts/${ARG_OUTPUT})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin/scripts
    COMMAND scxc ${source} -o ${output}
    MAIN_DEPENDENCY ${source}
    DEPENDS scxc
    COMMENT "Compiling script ${ARG_SOURCE}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
