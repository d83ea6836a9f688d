# The floor the app at rest is measured against; bench/rest.sh runs the two.
if(TARGET desktop)
    enable_language(C)
    pkg_check_modules(EMPTY_LOOP_SDL2 REQUIRED IMPORTED_TARGET sdl2)
    add_executable(empty_event_loop EmptyEventLoop.c)
    target_link_libraries(empty_event_loop PRIVATE PkgConfig::EMPTY_LOOP_SDL2)
    target_include_directories(empty_event_loop PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(empty_event_loop PRIVATE -Wall -Wextra -Wpedantic)
endif()
