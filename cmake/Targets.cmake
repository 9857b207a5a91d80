# The kinds of target in this project. Sources are found by folder, so adding a file needs no change here.

# An empty source keeps a target valid while its folder holds only headers.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")

function(quorin_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/Empty.cpp)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Only headers from outside the project are precompiled, so that they never go stale.
set(QUORIN_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <numbers> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)
add_library(StandardHeaders OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_precompile_headers(StandardHeaders PRIVATE ${QUORIN_STANDARD_HEADERS})

function(quorin_target_defaults target)
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
    target_precompile_headers(${target} REUSE_FROM StandardHeaders)
endfunction()

function(quorin_hide_symbols target)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# quorin_shared_library(TARGET FOLDER LINKS lower-layers... USES outside-libraries...)
function(quorin_shared_library target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINKS;USES")
    quorin_sources(sources ${folder})
    add_library(${target} SHARED ${sources})
    quorin_target_defaults(${target})
    target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE ${arg_USES})
endfunction()

# A plug-in: the sources of the folder TARGET, shipped as FILE_NAME.grx in SUBFOLDER of the product folder.
function(quorin_module target file_name subfolder)
    quorin_sources(sources ${target})
    add_library(${target} MODULE ${sources})
    quorin_target_defaults(${target})
    quorin_module_identity(${target} ${file_name})
    quorin_embed_pictures(${target} ${target} Shared)
    target_link_libraries(${target} PRIVATE Shared)
    set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${QUORIN_SHIPPED_DIR}/${subfolder})
    set_property(GLOBAL APPEND PROPERTY QUORIN_MODULES ${target})
endfunction()

# Names a module's file, gives it its ThisModule() and leaves only its entry points visible.
function(quorin_module_identity target file_name)
    quorin_define_this_module(${target} ${file_name})
    quorin_hide_symbols(${target})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${file_name} PREFIX "" SUFFIX .grx)
    target_link_options(${target} PRIVATE -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/ModuleExports.map)
endfunction()

function(quorin_define_this_module target file_name)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/ThisModule.cpp.in ${target}Identity.cpp @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}Identity.cpp)
endfunction()

# quorin_embed_pictures(TARGET folders...): compiles in what lies in the sub-folders named Pictures: pictures, and AVI
# clips for the animation control.
function(quorin_embed_pictures target)
    list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE folders)
    list(TRANSFORM folders APPEND /*.svg OUTPUT_VARIABLE drawn)
    list(TRANSFORM folders APPEND /*.gif OUTPUT_VARIABLE animated)
    list(TRANSFORM folders APPEND /*.avi OUTPUT_VARIABLE clips)
    file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${drawn} ${animated} ${clips})
    list(FILTER pictures INCLUDE REGEX "/Pictures/[^/]+$")
    if(NOT pictures)
        return()
    endif()
    set(script ${CMAKE_SOURCE_DIR}/cmake/EmbedPictures.cmake)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}Pictures.cpp)
    add_custom_command(OUTPUT ${source} DEPENDS ${script} ${pictures} VERBATIM
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${source} "-DFILES=${pictures}" -P ${script})
    target_sources(${target} PRIVATE ${source})
endfunction()
