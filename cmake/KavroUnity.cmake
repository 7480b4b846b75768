# Unity builds. The court-file declarations of a module (modules/<module>/layouts/) are small
# files that spend nearly all their compile time parsing the same standard, Qt and engine
# headers; compiled in batches, several files as one unit, each batch parses them once.
# Declarations keep their names to themselves with KAVRO_UNICO (shell/nome_unico.h), so that
# a batch's anonymous namespaces do not meet.
# Off (-DKAVRO_UNITY=OFF) compiles every file on its own: quicker to rebuild while one file is
# being edited, and the check that every file includes what it uses.
option(KAVRO_UNITY "Compile the court-file declarations of each module in batches" ON)

# kavro_unity(<target>): the court-file declarations of a module's library in batches.
# The module's other files (registries, checks, shared field sets) are compiled on their own:
# they are fewer and larger, and several keep helpers of the same names (valor, texto, data)
# in their anonymous namespaces, which a batch would make one.
function(kavro_unity target)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
        if(source MATCHES "/layouts/[^/]+\\.cpp$")
            # Checked in either build: a declaration without its own namespace compiles until
            # a batch puts it next to another of the same names.
            file(STRINGS ${source} proprio REGEX "^namespace KAVRO_UNICO {")
            if(NOT proprio)
                message(FATAL_ERROR "${source}: the declaration keeps its names in "
                                    "'namespace KAVRO_UNICO {' (see shell/nome_unico.h)")
            endif()
        elseif(source MATCHES "\\.cpp$")
            set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
    endforeach()
    # 16 declarations a batch: a changed declaration recompiles its batch, not its module, and
    # the larger modules still give both cores a batch each.
    if(KAVRO_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16
                                                   UNITY_BUILD_UNIQUE_ID KAVRO_UNICO)
    endif()
endfunction()
