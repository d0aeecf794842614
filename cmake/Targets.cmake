include(GoogleTest)

# tickmark_layer(NAME [USES target...]): a static library of the sources in the current folder.
function(tickmark_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()

# tickmark_tests(FOLDER [USES target...]): one test program, FOLDER_tests, of the sources in tests/FOLDER.
function(tickmark_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 tests "" "" USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${folder}_tests PRIVATE ${tests_USES} GTest::gmock GTest::gtest_main)
    set_target_properties(${folder}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${folder})
endfunction()
