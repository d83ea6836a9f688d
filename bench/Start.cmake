# The floor the app's start is measured against; bench/start.sh runs the two.
if(TARGET desktop)
    enable_language(C)
    pkg_check_modules(MINIMAL_SDL2 REQUIRED IMPORTED_TARGET sdl2)
    add_executable(minimal_window MinimalWindow.c)
    target_link_libraries(minimal_window PRIVATE PkgConfig::MINIMAL_SDL2)
    target_include_directories(minimal_window PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(minimal_window PRIVATE -Wall -Wextra -Wpedantic)
endif()
