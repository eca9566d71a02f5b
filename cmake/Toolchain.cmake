# Compiler and linker settings that hold for every target.

add_compile_options(-Wall -Wextra -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    add_compile_options(-Wno-deprecated-declarations) # raised inside GCC 12's std::stable_sort
endif()

if(SUBMARINE_SANITIZERS)
    add_compile_options(-fsanitize=${SUBMARINE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SUBMARINE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let build folders and checkouts share results, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(SUBMARINE_STANDARD_HEADERS
    <algorithm> <array> <atomic> <cmath> <cstdint> <cstring> <deque> <functional> <map> <memory> <mutex> <optional>
    <random> <set> <span> <string> <string_view> <thread> <unordered_map> <utility> <variant> <vector>)

# Every .cpp file in the given folders and below.
function(collect_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lets users of `target` include <folder name>/File.h without seeing the folder's siblings.
function(export_folder target folder)
    get_filename_component(name ${folder} NAME)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
