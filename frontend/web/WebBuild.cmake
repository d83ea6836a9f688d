# What the browser build needs before any target is made: C++ exceptions caught (record files are
# read inside try/catch), and pugixml compiled from its own source, as Debian's package holds only a
# library built for the host. scripts/web.sh fetches Debian's source package and passes its folder.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(SOROBAN_PUGIXML_SOURCE "" CACHE PATH "The unpacked pugixml source (the folder holding src/pugixml.cpp)")
if(NOT EXISTS "${SOROBAN_PUGIXML_SOURCE}/src/pugixml.cpp")
    message(FATAL_ERROR "SOROBAN_PUGIXML_SOURCE must name an unpacked pugixml source; scripts/web.sh fetches one")
endif()
add_library(pugixml_web STATIC "${SOROBAN_PUGIXML_SOURCE}/src/pugixml.cpp")
target_include_directories(pugixml_web SYSTEM PUBLIC "${SOROBAN_PUGIXML_SOURCE}/src")
set(SOROBAN_PUGIXML pugixml_web)

# A page is downloaded before it runs: the release build is optimised for size, in the compiler and
# in the linker's pass through wasm-opt, which Debian's emscripten runs from its binaryen.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -flto -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-Oz -flto -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Oz -flto -sMALLOC=emmalloc")
