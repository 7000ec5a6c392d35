# busplan_add_resources(<target> <file.rc>)
# Compiles a library's UTF-8 resource script into its resource image (strings converted to
# Windows-1252) and links it into the target, where it is registered when the library loads.
# The script may include headers of #defines from its own folder and from the calling
# folder, its include/ and its src/. The build reruns the compiler when the script or any
# header it included changes.
function(busplan_add_resources target rcfile)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    # The linker would drop the unreferenced image, and its registration with it.
    message(FATAL_ERROR "busplan_add_resources: ${target} must be a shared library or a program")
  endif()
  get_filename_component(script ${rcfile} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(name ${script} NAME_WE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources/${name}_resources.cpp)
  set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources/${name}_resources.d)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources
    COMMAND busplan_rc ${script} -o ${output} -d ${depfile}
            -I ${CMAKE_CURRENT_SOURCE_DIR} -I ${CMAKE_CURRENT_SOURCE_DIR}/include
            -I ${CMAKE_CURRENT_SOURCE_DIR}/src
    MAIN_DEPENDENCY ${script}
    DEPENDS busplan_rc
    DEPFILE ${depfile}
    COMMENT "Compiling resources ${rcfile} of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  # Every generated image names its tables alike: it is compiled alone, never grouped.
  set_source_files_properties(${output} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  # The generated source registers itself through kernel32. The property is appended
  # directly so that it mixes with either form of target_link_libraries in the caller.
  set_property(TARGET ${target} APPEND PROPERTY LINK_LIBRARIES kernel32)
endfunction()
