# What keeps a clean build short: ccache when it is installed, and precompiled headers for the third-party headers
# nearly every file reads, parsed once per build instead of once per file.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # ccache caches files built with a precompiled header only when told to be sloppy about its defines and times.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Clang refuses a precompiled header built with other options, and the fuzz build varies them file by file.
if(HOPLINE_FUZZ)
    set(pch_default OFF)
else()
    set(pch_default ON)
endif()
option(HOPLINE_PCH "Precompile the heavy third-party headers" ${pch_default})

# fmt, nlohmann/json and GoogleTest stay out: compiled ahead, they make GCC 12 report false -Warray-bounds inside
# std::string.
set(HOPLINE_PCH_HEADERS <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# hopline_pch_base(NAME HEADERS header... DEPS target...): an empty library that builds one precompiled header for
# the targets that reuse it (hopline_use_pch), so the header is built once and not once per target. DEPS give it
# the definitions its users have (spdlog and fmt set some), without which GCC would not use it.
function(hopline_pch_base name)
    cmake_parse_arguments(P "" "" "HEADERS;DEPS" ${ARGN})
    if(NOT HOPLINE_PCH)
        return()
    endif()
    set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
    file(WRITE ${source} "// The precompiled header's own translation unit.\n")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE ${P_DEPS})
    target_precompile_headers(${name} PRIVATE ${HOPLINE_PCH_HEADERS} ${P_HEADERS})
endfunction()

# hopline_use_pch(TARGET BASE): TARGET's files start from BASE's precompiled header.
function(hopline_use_pch target base)
    if(HOPLINE_PCH)
        target_precompile_headers(${target} REUSE_FROM ${base})
    endif()
endfunction()

hopline_pch_base(hopline_pch DEPS fmt::fmt spdlog::spdlog glm::glm nlohmann_json::nlohmann_json)
# libnotify's flags compile everything that links it with -pthread, which defines _REENTRANT, and GCC uses a
# precompiled header only with the same defines.
hopline_pch_base(hopline_notify_pch DEPS fmt::fmt spdlog::spdlog glm::glm nlohmann_json::nlohmann_json
    PkgConfig::LIBNOTIFY)
hopline_pch_base(hopline_physics_pch HEADERS <btBulletDynamicsCommon.h>
    DEPS fmt::fmt spdlog::spdlog glm::glm nlohmann_json::nlohmann_json PkgConfig::BULLET)

# At -O2 -g, GCC's tracking of variable locations takes about a third of the compile time; the debugger still
# finds every variable, a little less exactly in optimised code. Debug sections are compressed on disk.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag("-fno-var-tracking-assignments -gz" HOPLINE_HAS_LEAN_DEBUG_INFO)
if(HOPLINE_HAS_LEAN_DEBUG_INFO)
    string(APPEND CMAKE_CXX_FLAGS_RELWITHDEBINFO " -fno-var-tracking-assignments -gz")
    string(APPEND CMAKE_EXE_LINKER_FLAGS_RELWITHDEBINFO " -gz")
endif()
