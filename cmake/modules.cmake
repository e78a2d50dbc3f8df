# game_module(NAME [DEPS dep...] [LIBS lib...] [TEST_DEPS module...])
# Builds the *.cpp files of the calling folder into the library NAME, and tests/<same path>/*.cpp into
# the test program NAME_tests, which also links TEST_DEPS (e.g. the boot object, for tests that boot a
# scene around the module). A folder with headers only becomes an interface library. A module that
# has a file module.cpp defines its installer there (ENGINE_MODULE_INSTALLER(NAME), engine/core/modules.h);
# every program that links the module, directly or not, runs it from its generated module list.
# A module in a folder under tests/ is a module of the test suite only: its tests are its own
# *_test.cpp files, and the program does not link it.
function(game_module name)
    cmake_parse_arguments(M "" "" "DEPS;LIBS;TEST_DEPS" ${ARGN})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(rel MATCHES "^tests/")
        set(test_only TRUE)
        list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
        file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    else()
        set(test_only FALSE)
        file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${rel}/*.cpp)
    endif()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${M_DEPS} ${M_LIBS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${M_DEPS} ${M_LIBS})
    endif()
    set_property(TARGET ${name} PROPERTY GAME_MODULE_DIR ${rel})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/module.cpp)
        set_property(TARGET ${name} PROPERTY GAME_MODULE_INSTALLER TRUE)
    endif()
    set_property(GLOBAL APPEND PROPERTY GAME_ALL_MODULES ${name})
    if(NOT test_only)
        set_property(GLOBAL APPEND PROPERTY GAME_MODULES ${name})
    endif()

    if(tests)
        add_executable(${name}_tests ${tests})
        target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} test_support GTest::gmock GTest::gtest_main)
        if(test_only)
            game_program(${name}_tests ${rel})
        else()
            game_program(${name}_tests tests/${rel})
        endif()
        gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
            WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
            PROPERTIES ENVIRONMENT "THERAPIST_CONTENT=${CMAKE_SOURCE_DIR}/content")
    endif()
endfunction()

# game_program(TARGET SOURCE_DIR): TARGET gets the generated list of the installers of the modules it
# links (engine::LinkedModules()); SOURCE_DIR (relative to the source root) holds its own sources,
# which the dependency check holds to the modules TARGET links.
function(game_program target source_dir)
    target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/module_lists/${target}.cpp)
    set_property(TARGET ${target} PROPERTY GAME_PROGRAM_DIR ${source_dir})
    set_property(GLOBAL APPEND PROPERTY GAME_PROGRAMS ${target})
endfunction()

# The modules among a target's own link libraries.
function(_game_direct_modules target out)
    get_property(all GLOBAL PROPERTY GAME_ALL_MODULES)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    else()
        get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    set(result "")
    if(links)
        foreach(link ${links})
            if(link IN_LIST all)
                list(APPEND result ${link})
            endif()
        endforeach()
    endif()
    list(REMOVE_DUPLICATES result)
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# Called once, after every module and program is declared: writes each program's module list, and
# build/<preset>/modules.txt, which scripts/check_deps reads.
function(game_write_module_lists)
    get_property(all GLOBAL PROPERTY GAME_ALL_MODULES)
    get_property(programs GLOBAL PROPERTY GAME_PROGRAMS)
    set(description "")
    foreach(module ${all})
        _game_direct_modules(${module} deps_${module})
        get_target_property(dir ${module} GAME_MODULE_DIR)
        list(JOIN deps_${module} " " joined)
        string(APPEND description "module ${module} ${dir} ${joined}\n")
    endforeach()

    foreach(program ${programs})
        _game_direct_modules(${program} direct)
        get_target_property(dir ${program} GAME_PROGRAM_DIR)
        list(JOIN direct " " joined)
        string(APPEND description "program ${program} ${dir} ${joined}\n")

        # Every module the program links, directly or not.
        set(closure ${direct})
        set(queue ${direct})
        while(queue)
            list(POP_FRONT queue module)
            foreach(dep ${deps_${module}})
                if(NOT dep IN_LIST closure)
                    list(APPEND closure ${dep})
                    list(APPEND queue ${dep})
                endif()
            endforeach()
        endwhile()
        list(SORT closure)

        # Installation order: a module after the modules it depends on, then by name.
        set(ordered "")
        set(left ${closure})
        while(left)
            set(ready "")
            foreach(module ${left})
                set(waiting FALSE)
                foreach(dep ${deps_${module}})
                    if(dep IN_LIST left AND NOT dep STREQUAL module)
                        set(waiting TRUE)
                    endif()
                endforeach()
                if(NOT waiting)
                    list(APPEND ready ${module})
                endif()
            endforeach()
            if(NOT ready)  # a cycle, which scripts/check_deps reports: take the rest by name
                set(ready ${left})
            endif()
            list(APPEND ordered ${ready})
            list(REMOVE_ITEM left ${ready})
        endwhile()

        set(declarations "")
        set(entries "")
        foreach(module ${ordered})
            get_target_property(has_installer ${module} GAME_MODULE_INSTALLER)
            if(has_installer)
                string(APPEND declarations "void EngineModuleInstall_${module}();\n")
                string(APPEND entries "        {\"${module}\", &EngineModuleInstall_${module}},\n")
            endif()
        endforeach()
        if(entries)
            set(body "    static constexpr ModuleEntry kModules[] = {\n${entries}    };\n    return kModules;")
        else()
            set(body "    return {};")
        endif()
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/module_lists/${program}.cpp CONTENT
"// Generated by the build (cmake/modules.cmake): the installers of the modules ${program} links.
#include \"engine/core/modules.h\"

${declarations}
namespace engine {

std::span<const ModuleEntry> LinkedModules() {
${body}
}

}  // namespace engine
" @ONLY)
    endforeach()
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/modules.txt CONTENT "${description}" @ONLY)
endfunction()
