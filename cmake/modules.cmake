# game_module(NAME [DEPS dep...] [LIBS lib...])
# Builds the *.cpp files of the calling folder into the library NAME, and tests/<same path>/*_test.cpp
# into the test program NAME_tests. A folder with headers only becomes an interface library.
function(game_module name)
    cmake_parse_arguments(M "" "" "DEPS;LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${M_DEPS} ${M_LIBS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${M_DEPS} ${M_LIBS})
    endif()
    set_property(GLOBAL APPEND PROPERTY GAME_MODULES ${name})

    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${rel}/*.cpp)
    if(tests)
        add_executable(${name}_tests ${tests})
        target_link_libraries(${name}_tests PRIVATE ${name} test_support GTest::gmock GTest::gtest_main)
        gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
            WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
            PROPERTIES ENVIRONMENT "THERAPIST_CONTENT=${CMAKE_SOURCE_DIR}/content")
    endif()
endfunction()
