# AddressSanitizer and UndefinedBehaviorSanitizer for every target, when asked for.
if(SOROBAN_SANITIZE OR SOROBAN_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
# Coverage for libFuzzer in every target; only the fuzz target links the fuzzer's own main.
if(SOROBAN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "SOROBAN_FUZZ needs Clang, which brings libFuzzer")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
