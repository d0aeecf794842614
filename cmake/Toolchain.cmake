set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave members at their defaults on purpose, and GCC 12's -Wrestrict
# misfires on std::string's operator+.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Wno-restrict)
# Off unless asked for, as scripts/build does: another compiler, or other flags, may warn where this one
# does not, and that must not stop someone else's build.
option(TICKMARK_WARNINGS_AS_ERRORS "Stop the build at any compiler warning" OFF)
if(TICKMARK_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

option(TICKMARK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(TICKMARK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With a base directory, separate checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
