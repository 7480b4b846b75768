# What the optimised build spends its time on besides the code itself.
#
# Debug information: line tables only (-g1) in RelWithDebInfo. Backtraces, sanitizer reports
# and profilers still name the function, the file and the line; the descriptions of every
# local variable and type (-g) cost a fifth of a first build's compile time (an engine batch:
# 10.6 s with them, 8.6 s without) and four times the object size, which the linker then reads.
# -DKAVRO_DEPURACAO=completa gives them back for a session in the debugger (as does the Debug
# build type).
set(KAVRO_DEPURACAO "linhas" CACHE STRING
    "Debug information of the RelWithDebInfo build: linhas (-g1) or completa (-g)")
set_property(CACHE KAVRO_DEPURACAO PROPERTY STRINGS linhas completa)
if(KAVRO_DEPURACAO STREQUAL "linhas")
    string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_CXX_FLAGS_RELWITHDEBINFO
        "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
elseif(NOT KAVRO_DEPURACAO STREQUAL "completa")
    message(FATAL_ERROR "KAVRO_DEPURACAO: linhas ou completa, não '${KAVRO_DEPURACAO}'")
endif()

# Linker: lld, else gold, when the compiler can use one (-DKAVRO_LINKER=padrao keeps the
# system's). The default linker took 2.7 s to link kavro-cli, gold 1.5 s, lld 0.8 s, and the
# tests link some forty programs.
set(KAVRO_LINKER "auto" CACHE STRING "Linker: auto (lld, else gold, else the default) or padrao")
set_property(CACHE KAVRO_LINKER PROPERTY STRINGS auto padrao)
if(KAVRO_LINKER STREQUAL "auto")
    include(CheckLinkerFlag)
    foreach(ld lld gold)
        check_linker_flag(CXX "-fuse-ld=${ld}" KAVRO_HAS_LD_${ld})
        if(KAVRO_HAS_LD_${ld})
            add_link_options("-fuse-ld=${ld}")
            break()
        endif()
    endforeach()
elseif(NOT KAVRO_LINKER STREQUAL "padrao")
    message(FATAL_ERROR "KAVRO_LINKER: auto ou padrao, não '${KAVRO_LINKER}'")
endif()
