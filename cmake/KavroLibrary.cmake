# Windows and their tests under AddressSanitizer and UndefinedBehaviorSanitizer: only the ui/
# folders, the programs and the window tests are instrumented (the code that creates, shows
# and frees windows), so every other library is the one of the plain build, from the cache.
option(KAVRO_SANITIZE_UI "Build the windows and their tests with ASan and UBSan" OFF)
set(KAVRO_SANITIZERS -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
function(kavro_sanitize target)
    if(KAVRO_SANITIZE_UI)
        target_compile_options(${target} PRIVATE ${KAVRO_SANITIZERS})
        target_link_options(${target} PUBLIC -fsanitize=address,undefined)
    endif()
endfunction()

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
        set(deps_qt ${ARG_DEPS})
        list(FILTER deps_qt INCLUDE REGEX "^(kavro_|Qt6::)")
        if(NOT deps_qt)
        elseif(CMAKE_CURRENT_SOURCE_DIR MATCHES "/ui$")
            kavro_pch(${target} UI)
            kavro_sanitize(${target})
        else()
            kavro_pch(${target} CORE)
        endif()
        kavro_unity(${target})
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
    kavro_unity(${name})
    if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/ui$")
        kavro_sanitize(${name})
    endif()
    # Pinned time zone and locale; windows drawn offscreen (set inside the program, since
    # ctest passes only the first of several variables given through test discovery).
    configure_file(${PROJECT_SOURCE_DIR}/tests/support/test_environment.cpp.in
                   ${CMAKE_CURRENT_BINARY_DIR}/test_environment.cpp COPYONLY)
    target_sources(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/test_environment.cpp)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
