# The .cpp files that lie straight in the given folders.
function(voltara_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Parsing Qt's headers takes most of a file's compile time, so they are parsed once for all targets.
add_library(qt-headers OBJECT cmake/QtHeaders.cpp)
target_link_libraries(qt-headers PRIVATE Qt6::Gui)
target_precompile_headers(qt-headers PRIVATE cmake/QtHeaders.h)

# voltara_library(name [STANDARD_LIBRARY_ONLY] FOLDERS folder... [USES target...])
function(voltara_library name)
    cmake_parse_arguments(arg "STANDARD_LIBRARY_ONLY" "" "FOLDERS;USES" ${ARGN})
    voltara_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(NOT arg_STANDARD_LIBRARY_ONLY)
        target_precompile_headers(${name} REUSE_FROM qt-headers)
    endif()
endfunction()
