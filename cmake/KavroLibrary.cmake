# One folder, one library: every .cpp directly in the folder belongs to it, and so do the court
# file declarations of a module's layouts/ folder.
# kavro_library(<target> DEPS <targets...>)
function(kavro_library target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/layouts/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(sources)
        add_library(${target} STATIC ${sources} ${headers})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC ${ARG_DEPS})
        # The Firebird layer at the bottom links no Qt: it has no use for the Qt headers.
        list(FILTER ARG_DEPS INCLUDE REGEX "^(kavro_|Qt6::)")
        if(NOT ARG_DEPS)
        elseif(CMAKE_CURRENT_SOURCE_DIR MATCHES "/ui$")
            kavro_pch(${target} UI)
        else()
            kavro_pch(${target} CORE)
        endif()
    else()
        # A folder whose code has not landed yet still names its place in the layering.
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# kavro_test(<name> DEPS <targets...>): one test program per folder of tests/.
function(kavro_test name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    kavro_pch(${name} TEST)
    # Pinned time zone and locale; windows drawn offscreen (set inside the program, since
    # ctest passes only the first of several variables given through test discovery).
    configure_file(${PROJECT_SOURCE_DIR}/tests/support/test_environment.cpp.in
                   ${CMAKE_CURRENT_BINARY_DIR}/test_environment.cpp COPYONLY)
    target_sources(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/test_environment.cpp)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
