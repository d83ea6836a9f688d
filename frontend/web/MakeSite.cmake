# Puts the page's published folder together: the program and the page's files only, the offline
# worker stamped with a version made from every file's contents (so that any change makes a new
# version, and none leaves the old one), the page told the program's size for its progress bar, and
# a gzip (and, where brotli is installed, a brotli) copy beside each file a server may send compressed.
#   cmake -DPAGE=<page sources> -DPROGRAM=<folder of soroban.js and .wasm> -DICONS=<folder of icons>
#         -DSITE=<folder> -DGZIP=<gzip> [-DBROTLI=<brotli>] -P MakeSite.cmake
cmake_minimum_required(VERSION 3.25)
foreach(variable PAGE PROGRAM ICONS SITE GZIP)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "MakeSite.cmake needs -D${variable}=...")
    endif()
endforeach()

# Files as they are, and the two that are filled in. PNG icons are not compressed again.
set(copied soroban.js soroban.wasm index.html manifest.webmanifest manifest.ja.webmanifest icon.svg)
set(icons icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon.png)
set(filled page.js sw.js)

file(REMOVE_RECURSE "${SITE}")
file(MAKE_DIRECTORY "${SITE}")
set(contents "")
foreach(name IN LISTS copied icons filled)
    if(name MATCHES "^soroban\\.")
        set(source "${PROGRAM}/${name}")
    elseif(name MATCHES "icon")
        set(source "${ICONS}/${name}")
    else()
        set(source "${PAGE}/${name}")
    endif()
    file(SHA256 "${source}" hash)
    string(APPEND contents "${name} ${hash}\n")
    if(name IN_LIST copied OR name IN_LIST icons)
        file(COPY_FILE "${source}" "${SITE}/${name}")
    endif()
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 SOROBAN_SITE_VERSION)
file(SIZE "${PROGRAM}/soroban.wasm" SOROBAN_WASM_BYTES)
foreach(name IN LISTS filled)
    configure_file("${PAGE}/${name}" "${SITE}/${name}" @ONLY)
endforeach()

foreach(name IN LISTS copied filled)
    execute_process(COMMAND "${GZIP}" -9 -n -k "${SITE}/${name}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip failed on ${name}")
    endif()
    if(BROTLI)
        execute_process(COMMAND "${BROTLI}" -q 11 -k "${SITE}/${name}" RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "brotli failed on ${name}")
        endif()
    endif()
endforeach()
