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
