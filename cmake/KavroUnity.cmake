# Unity builds. Most of our files are small and spend nearly all their compile time parsing the
# same standard, Qt and engine headers; compiled in batches, several files as one unit, each
# batch parses them once.
# A batch is one unit: what a file keeps in its anonymous namespace meets the other files of
# its batch. A file whose helpers would meet another's of the same name keeps them in a
# namespace of its own inside its anonymous one (`namespace KAVRO_UNICO {`, see
# shell/nome_unico.h); every court-file declaration does, being written alike.
# Off (-DKAVRO_UNITY=OFF) compiles every file on its own: quicker to rebuild while one file is
# being edited, and the check that every file includes what it uses.
option(KAVRO_UNITY "Compile the files of each library and program in batches" ON)

# kavro_unity(<target> [BATCH n]): the target's files in batches of n (16 by default): a
# changed file recompiles its batch, and a larger target still gives both cores a batch each.
function(kavro_unity target)
    cmake_parse_arguments(ARG "" "BATCH" "" ${ARGN})
    if(NOT ARG_BATCH)
        set(ARG_BATCH 16)
    endif()
    get_target_property(sources ${target} SOURCES)
    set(declaracoes)
    set(outros)
    foreach(source ${sources})
        if(source MATCHES "/layouts/[^/]+\\.cpp$" AND NOT source MATCHES "/tests/")
            # Checked in either build: a declaration without its own namespace compiles until
            # a batch puts it next to another of the same names.
            file(STRINGS ${source} proprio REGEX "^namespace KAVRO_UNICO {")
            if(NOT proprio)
                message(FATAL_ERROR "${source}: the declaration keeps its names in "
                                    "'namespace KAVRO_UNICO {' (see shell/nome_unico.h)")
            endif()
            list(APPEND declaracoes ${source})
        elseif(source MATCHES "\\.cpp$")
            list(APPEND outros ${source})
        endif()
    endforeach()
    if(NOT KAVRO_UNITY)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_UNIQUE_ID KAVRO_UNICO)
    if(NOT declaracoes)
        set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${ARG_BATCH})
        return()
    endif()
    # A module's declarations are batched apart from its registries and checks. A declaration
    # looks names up from inside its own namespace, through using-directives that put the
    # engine's and the module's shared names further out than the batch's anonymous namespace:
    # a helper of the same name that a registry keeps there would be found first, silently.
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(tipo declaracoes outros)
        set(i 0)
        foreach(source ${${tipo}})
            math(EXPR lote "${i} / ${ARG_BATCH}")
            set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                        PROPERTIES UNITY_GROUP ${tipo}_${lote})
            math(EXPR i "${i} + 1")
        endforeach()
    endforeach()
endfunction()
