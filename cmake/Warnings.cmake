# One place that decides how every target of ours is compiled.
function(soroban_configure_target target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(SOROBAN_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
