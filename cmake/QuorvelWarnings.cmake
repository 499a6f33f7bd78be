# Compiler options shared by every target of the project.
add_library(quorvel_options INTERFACE)
target_compile_options(quorvel_options INTERFACE -Wall -Wextra -Wpedantic)
if(QUORVEL_WERROR)
    target_compile_options(quorvel_options INTERFACE -Werror)
endif()
if(QUORVEL_SANITIZE)
    set(_quorvel_san -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                     -fno-omit-frame-pointer)
    target_compile_options(quorvel_options INTERFACE ${_quorvel_san})
    target_link_options(quorvel_options INTERFACE ${_quorvel_san})
endif()
# The fuzz harnesses link the objects of the sanitizer build: with QUORVEL_FUZZ every object
# carries libFuzzer's coverage instrumentation, and only the harnesses link its runtime.
if(QUORVEL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "QUORVEL_FUZZ needs clang (e.g. -DCMAKE_CXX_COMPILER=clang++-14)")
    endif()
    if(NOT QUORVEL_SANITIZE OR NOT QUORVEL_BUILD_TESTS)
        message(FATAL_ERROR "QUORVEL_FUZZ needs QUORVEL_SANITIZE=ON and QUORVEL_BUILD_TESTS=ON")
    endif()
    target_compile_options(quorvel_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
