# Build helpers shared by every folder: test suites, fuzz targets, benchmarks, resources.

# The test support (the scratch folder, the suites' and replays' main, the helper headers)
# is the library in testing/, the first folder of the top-level list.

# busplan_private_environment(<name> <out-var>)
# The environment of a test program: a Windows directory of its own under the build tree,
# so that profile and trace files of one program never leak into another or into the
# user's own, and a kernel-object session of its own.
function(busplan_private_environment name out)
  set(${out} "BUSPLAN_WINDIR=${CMAKE_CURRENT_BINARY_DIR}/${name}.windir;BUSPLAN_SESSION=${name}" PARENT_SCOPE)
endfunction()

# Test code is built for a quick compile: in the optimised builds it takes -Og and line
# tables only (-g1); the libraries it tests keep the build's optimisation, and the asan
# preset builds the tests with full debug information. Test assertions expand to much code: optimising it and describing it for the debugger took
# over 40% of the compile time of each test source.
set(BUSPLAN_TEST_CODE_OPTIONS "$<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-Og;-g1>")

# GoogleTest's headers and the standard headers the tests use are two thirds of a small test
# unit's compile, and the standard headers most of a small library unit's: gcc builds compile
# them once, here, and the units start from the result (precompiled headers; clang, the fuzz
# preset's compiler, parses them in each unit). Each set is made by a unit compiled exactly as
# its users are: gcc takes a precompiled header only where the code-generation flags agree
# (CMake adds -Winvalid-pch, which says when they did not). Only standard and GoogleTest
# headers go in: they read no macro of ours, so a source's own definitions before its
# includes keep their meaning.
option(BUSPLAN_PRECOMPILED_HEADERS "Compile the common standard and GoogleTest headers once" ON)
set(BUSPLAN_STANDARD_HEADERS
  <algorithm> <array> <cctype> <cerrno> <climits> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib>
  <cstring> <functional> <map> <memory> <mutex> <new> <optional> <set> <string> <string_view>
  <unordered_map> <utility> <vector>)

# busplan_header_set(<name> [TEST_CODE] HEADERS <headers>... [LINK <targets>...])
# A set of compiled headers for the units that take <name> as their precompiled headers:
# compiled as libraries are, or with TEST_CODE as test and replay programs are.
function(busplan_header_set name)
  cmake_parse_arguments(ARG "TEST_CODE" "" "HEADERS;LINK" ${ARGN})
  add_library(${name} OBJECT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/precompiled_headers.cpp)
  if(ARG_TEST_CODE)
    # Test and replay programs are executables (-fPIE); an object library would be -fPIC.
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE -fPIE "${BUSPLAN_TEST_CODE_OPTIONS}")
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

if(BUSPLAN_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  busplan_header_set(busplan_library_headers HEADERS ${BUSPLAN_STANDARD_HEADERS})
  busplan_header_set(busplan_replay_headers TEST_CODE HEADERS ${BUSPLAN_STANDARD_HEADERS})
  # GoogleTest's targets bring definitions its headers read, as they do to every suite.
  busplan_header_set(busplan_test_headers TEST_CODE
    HEADERS <gtest/gtest.h> ${BUSPLAN_STANDARD_HEADERS} <chrono> <deque> <filesystem> <fstream>
            <iterator> <sstream>
    LINK GTest::gtest GTest::gmock)
endif()

# busplan_share_precompiled_headers(), once at the end of the top-level list, when every target
# exists: each library compiled with the common flags starts from the standard headers compiled
# above. A library with code-generation flags of its own (visibility, interposition,
# optimisation) parses them itself, as gcc would refuse the compiled ones.
function(busplan_share_precompiled_headers)
  if(NOT TARGET busplan_library_headers)
    return()
  endif()
  get_target_property(common busplan_library_headers COMPILE_OPTIONS)
  string(REGEX REPLACE "(^|;)-W[^;]*" "" common "${common}")
  set(folders ${CMAKE_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(SHARED|STATIC|MODULE|OBJECT)_LIBRARY$" OR target MATCHES "^busplan_[a-z]+_headers$")
        continue()
      endif()
      get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
      get_target_property(options ${target} COMPILE_OPTIONS)
      get_target_property(sources ${target} SOURCES)
      string(REGEX REPLACE "(^|;)-W[^;]*" "" options "${options}")
      if(options STREQUAL "options-NOTFOUND")
        set(options "")
      endif()
      if(visibility OR NOT options STREQUAL common OR NOT sources MATCHES "\\.cpp(;|$)")
        continue()
      endif()
      target_precompile_headers(${target} REUSE_FROM busplan_library_headers)
    endforeach()
  endwhile()
endfunction()

# Test sources compiled together per unit (below); OFF compiles each alone, as a developer
# may want while fixing a name clash between two test sources.
option(BUSPLAN_TEST_UNITY_BUILD "Compile each suite's test sources in groups" ON)
set(BUSPLAN_TEST_UNITY_BATCH_SIZE 8 CACHE STRING "Test sources compiled as one unit")

# A library's sources parse the same platform and standard headers again and again: a folder
# that calls busplan_compile_in_units() compiles the sources of its libraries and programs in
# groups, each group as one unit (test suites group their own sources, below). Names local to
# a source are therefore kept distinct across its target. OFF compiles each source alone, as
# a developer may want while fixing such a clash.
option(BUSPLAN_UNITY_BUILD "Compile each library's sources in groups" ON)
set(BUSPLAN_UNITY_BATCH_SIZE 8 CACHE STRING "Library sources compiled as one unit")
macro(busplan_compile_in_units)
  set(CMAKE_UNITY_BUILD ${BUSPLAN_UNITY_BUILD})
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${BUSPLAN_UNITY_BATCH_SIZE})
  if(BUSPLAN_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # gcc takes a source included in a group for a header, and warns of every class local
    # to its source that a member of another type names, as a header's should not.
    add_compile_options(-Wno-subobject-linkage)
  endif()
endmacro()

# busplan_test_suite(<name> [SOURCES <files>...] LINK <targets>... [PROPERTIES <ctest properties>...])
# One GoogleTest program per library; without SOURCES it takes every tests/*.cpp of the
# calling folder. Each test runs in the program's private environment (above), and its
# main (test_main.cpp) gives each process a Windows directory of its own inside it, since
# the tests of one program run as processes side by side; PROPERTIES are added to every
# test of the program.
function(busplan_test_suite name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK;PROPERTIES" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  endif()
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE busplan_test_main ${ARG_LINK} GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE "${BUSPLAN_TEST_CODE_OPTIONS}")
  if(TARGET busplan_test_headers)
    target_precompile_headers(${name} REUSE_FROM busplan_test_headers)
  endif()
  # Every test source parses the same large platform and GoogleTest headers, over half of
  # its compile time: the suite's sources are compiled in groups, each group as one unit.
  # Names local to a test source are therefore kept distinct across its suite.
  set_target_properties(${name} PROPERTIES
    UNITY_BUILD ${BUSPLAN_TEST_UNITY_BUILD}
    UNITY_BUILD_BATCH_SIZE ${BUSPLAN_TEST_UNITY_BATCH_SIZE})
  if(BUSPLAN_TEST_UNITY_BUILD)
    # gcc takes a source included in a group for a header, and warns of every test whose
    # fixture class is local to its source, as a header's should not be.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  target_compile_definitions(${name} PRIVATE
    BUSPLAN_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  # Listing a suite's tests before the run takes several seconds under the address
  # sanitizer on a busy machine; past the listing's time limit the whole suite is lost.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    TEST_LIST ${name}_TESTS)
  # Pictures the tests keep for a look by eye (a gallery of windows, a dialog as drawn) go
  # to test-output/ of the folder's build tree, beside the suite's program: the test main
  # links its process folder's test-output/ there, so they stay after a passed run. The
  # folder is emptied by one test of its own that every suite of the folder needs first,
  # so a run shows that run's pictures alone.
  set(captures ${CMAKE_CURRENT_BINARY_DIR}/test-output)
  file(RELATIVE_PATH captures_folder ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  set(captures_fixture "captures:${captures_folder}")
  get_directory_property(captures_emptied BUSPLAN_CAPTURES_EMPTIED)
  if(NOT captures_emptied)
    add_test(NAME ${captures_fixture} COMMAND ${CMAKE_COMMAND} -E rm -rf ${captures})
    set_tests_properties(${captures_fixture} PROPERTIES FIXTURES_SETUP ${captures_fixture})
    set_directory_properties(PROPERTIES BUSPLAN_CAPTURES_EMPTIED ON)
  endif()
  # gtest_discover_tests hands each word of its PROPERTIES on alone, which splits a list
  # value such as an environment of two variables: the properties are set by a script of
  # our own, read by ctest after the discovered tests.
  busplan_private_environment(${name} environment)
  list(APPEND environment "BUSPLAN_TEST_CAPTURES=${captures}")
  string(REPLACE ";" " " extra_properties "${ARG_PROPERTIES}")
  set(properties_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(WRITE ${properties_script}
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==] TIMEOUT ${BUSPLAN_TEST_TIMEOUT}"
    " FIXTURES_REQUIRED [==[${captures_fixture}]==] ${extra_properties})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties_script})
endfunction()

# busplan_fuzzer(<name> SOURCE <file> CORPUS <dir> LINK <targets>...)
# In the fuzz preset: a libFuzzer program. In every other build: a replay program that
# feeds each file of the seed corpus to the same entry point, run as a test in its own
# private environment, as the test suites are.
function(busplan_fuzzer name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "LINK" ${ARGN})
  if(BUSPLAN_FUZZ)
    add_executable(${name} ${ARG_SOURCE})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    # Outside the fuzz preset the harness is test code: the suite replays its corpus.
    add_executable(${name} ${ARG_SOURCE})
    target_compile_options(${name} PRIVATE "${BUSPLAN_TEST_CODE_OPTIONS}")
    target_link_libraries(${name} PRIVATE busplan_fuzz_replay_main)
    if(TARGET busplan_replay_headers)
      target_precompile_headers(${name} REUSE_FROM busplan_replay_headers)
    endif()
    add_test(NAME ${name}.corpus COMMAND ${name} ${ARG_CORPUS})
    busplan_private_environment(${name} environment)
    # A replay that hangs stops at the suite's limit, not at CTest's default of 25 minutes.
    set_tests_properties(${name}.corpus PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${BUSPLAN_TEST_TIMEOUT})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  # One source: a unit of its own would only hide it from the compiler cache of another tree.
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  set_property(GLOBAL APPEND PROPERTY BUSPLAN_FUZZ_TARGETS "${name}=${ARG_CORPUS}")
endfunction()

# busplan_optional_program(<name> <switch> SOURCES <files>... LINK <targets>...)
# A program built only when the option named <switch> is on.
function(busplan_optional_program name switch)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  if(NOT ${switch})
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  # Built now and then, by hand: each source alone, whatever its folder does.
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
endfunction()

# busplan_benchmark(<name> SOURCES <files>... LINK <targets>...)
# Google Benchmark programs: built only with BUSPLAN_BENCHMARKS (the bench preset), never
# run by the test suite. Their main is the test support's (testing/src/benchmark_main.cpp):
# each registered benchmark runs in a process of its own, from a fresh heap.
function(busplan_benchmark name)
  busplan_optional_program(${name} BUSPLAN_BENCHMARKS ${ARGN})
  if(TARGET ${name})
    target_link_libraries(${name} PRIVATE busplan_benchmark_main benchmark::benchmark busplan_scratch)
  endif()
endfunction()

# busplan_tool(<name> SOURCES <files>... LINK <targets>...)
# Programs for a person (sample makers, previews, display checks) that no test runs: built
# only with BUSPLAN_TOOLS (the bench preset).
function(busplan_tool name)
  busplan_optional_program(${name} BUSPLAN_TOOLS ${ARGN})
endfunction()

include(Resources)
