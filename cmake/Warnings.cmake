# Warnings for our own targets. TROVELLA_WERROR turns them into errors (the test build sets it).
option(TROVELLA_WERROR "Treat compiler warnings as errors" OFF)

function(trovella_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive-)
        if(TROVELLA_WERROR)
            target_compile_options(${target} PRIVATE /WX)
        endif()
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
        if(TROVELLA_WERROR)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
endfunction()

# AddressSanitizer and UndefinedBehaviorSanitizer for one target, where the compiler has their runtimes: GCC and
# Clang do, MinGW-w64 and MSVC do not, and there the target builds as it is.
if(MSVC OR MINGW)
    set(TROVELLA_SANITIZER_LINK_OPTIONS)
else()
    set(TROVELLA_SANITIZER_LINK_OPTIONS -fsanitize=address,undefined)
endif()

function(trovella_sanitize target)
    if(NOT TROVELLA_SANITIZER_LINK_OPTIONS)
        return()
    endif()
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE ${TROVELLA_SANITIZER_LINK_OPTIONS})
    # With the sanitizers, GCC 12 sees uninitialised members inside libstdc++'s own <regex> and <functional>
    # where there are none.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    endif()
endfunction()
