# The consultation dialogs, compiled into catx: sources, resources, tests, fuzz target and
# benchmark. Included from catx's own CMakeLists.txt so that the resources and sources
# belong to the library's target.
set(consult_dir ${CMAKE_CURRENT_SOURCE_DIR}/consult)
file(GLOB consult_sources CONFIGURE_DEPENDS ${consult_dir}/src/*.cpp)
target_sources(catx PRIVATE ${consult_sources})
target_include_directories(catx PUBLIC ${consult_dir}/include PRIVATE ${consult_dir}/src)
target_link_libraries(catx PUBLIC widgetry PRIVATE foundation_bytes)
busplan_add_resources(catx ${consult_dir}/resources/consult.rc)
busplan_add_resources(catx ${consult_dir}/resources/consult_connect.rc)
busplan_add_resources(catx ${consult_dir}/resources/consult_tabs.rc)

busplan_add_resources(catx ${consult_dir}/resources/consult_model.rc)

file(GLOB consult_test_sources CONFIGURE_DEPENDS ${consult_dir}/tests/*_test.cpp)
busplan_test_suite(catx_consult_tests SOURCES ${consult_test_sources}
  LINK catx widgetry blobex blobex_sample_builder mfc kernel32 user32 gdi32 foundation_bytes)
if(TARGET catx_consult_tests)
  target_include_directories(catx_consult_tests PRIVATE ${consult_dir}/tests ${CMAKE_CURRENT_SOURCE_DIR}/tests
                             ${CMAKE_CURRENT_SOURCE_DIR}/src ${consult_dir}/src)
  target_compile_definitions(catx_consult_tests PRIVATE CONSULT_SAMPLE_DATA="${consult_dir}/tests/samples")
endif()

busplan_fuzzer(catx_consult_settings_fuzzer SOURCE ${consult_dir}/fuzz/consult_settings_fuzzer.cpp
  CORPUS ${consult_dir}/fuzz/corpus LINK catx mfc)

busplan_benchmark(catx_consult_bench SOURCES ${consult_dir}/bench/part_number_page_bench.cpp
  LINK busplan_scratch catx widgetry blobex blobex_sample_builder mfc kernel32 user32)
