# Precompiled headers. A layout file spends about two thirds of its compile time parsing the
# standard and Qt headers, a window more; each kind of target reuses one precompiled set, made
# once by a small holder library, instead of parsing them again in every file.
#   kavro_pch(<target> CORE|UI|TEST)
# Off by default: with the precompiled set GCC 12 reports false -Warray-bounds warnings on
# inlined std::string concatenations (GCC bug 105651) in files that build clean without it, and
# a build that shows warnings it did not show before hides the real ones.
option(KAVRO_PCH "Precompile the standard and Qt headers every target uses" OFF)

set(KAVRO_PCH_CORE_HEADERS
    <algorithm> <array> <cstdint> <cstdio> <filesystem> <functional> <map> <memory> <optional>
    <set> <stdexcept> <string> <string_view> <variant> <vector>
    <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QString> <QStringList>)
set(KAVRO_PCH_UI_HEADERS ${KAVRO_PCH_CORE_HEADERS}
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGroupBox> <QHBoxLayout> <QHeaderView>
    <QLabel> <QLineEdit> <QPushButton> <QTabWidget> <QTableView> <QToolButton> <QVBoxLayout>
    <QWidget>)
set(KAVRO_PCH_TEST_HEADERS ${KAVRO_PCH_CORE_HEADERS} <gtest/gtest.h>)

# The holder of one set: a library of one empty file that links what the set's users link, so
# that the header is compiled with the same flags as theirs.
function(_kavro_pch_holder kind)
    set(holder kavro_pch_${kind})
    if(TARGET ${holder})
        return()
    endif()
    set(vazio ${CMAKE_BINARY_DIR}/kavro_pch_vazio.cpp)
    if(NOT EXISTS ${vazio})
        file(WRITE ${vazio} "// The holder of the precompiled headers compiles nothing of its own.\n")
    endif()
    add_library(${holder} STATIC ${vazio})
    set_target_properties(${holder} PROPERTIES AUTOMOC OFF)
    if(kind STREQUAL "UI")
        target_link_libraries(${holder} PUBLIC Qt6::Widgets Qt6::PrintSupport)
    elseif(kind STREQUAL "TEST")
        target_link_libraries(${holder} PUBLIC Qt6::Core GTest::gtest)
    else()
        target_link_libraries(${holder} PUBLIC Qt6::Core)
    endif()
    target_precompile_headers(${holder} PRIVATE ${KAVRO_PCH_${kind}_HEADERS})
endfunction()

function(kavro_pch target kind)
    if(NOT KAVRO_PCH)
        return()
    endif()
    _kavro_pch_holder(${kind})
    target_precompile_headers(${target} REUSE_FROM kavro_pch_${kind})
    # Qt gives -fPIC to what links it; a target that does not must match the holder's.
    target_compile_options(${target} PRIVATE -fPIC)
    # A set that cannot serve a file (flags that differ) is said, never silently parsed again.
    target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()
