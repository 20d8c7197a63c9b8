# cmake -DSOURCE_DIR=<checkout> -P ListedSources.cmake
#
# Fails when a C++ file under src/ or tests/, or a picture in assets/, is not
# named in any CMakeLists.txt or *.cmake file of the folder it sits in or of
# a folder above it. The build lists its sources by name, so such a file
# would otherwise just not be built (or not be compiled in) without a word.
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE lists RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/CMakeLists.txt ${SOURCE_DIR}/src/*.cmake
     ${SOURCE_DIR}/tests/CMakeLists.txt ${SOURCE_DIR}/tests/*.cmake ${SOURCE_DIR}/assets/CMakeLists.txt)
list(APPEND lists CMakeLists.txt)
foreach(l ${lists})
    file(READ ${SOURCE_DIR}/${l} text)
    get_filename_component(dir ${l} DIRECTORY)
    set(text_of_${l} "${text}")
endforeach()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h
     ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/assets/*.svg)
set(missing "")
foreach(f ${files})
    set(found FALSE)
    foreach(l ${lists})
        get_filename_component(dir ${l} DIRECTORY)
        if(dir STREQUAL "")
            set(rel ${f})
        else()
            string(LENGTH "${dir}/" n)
            string(SUBSTRING "${f}" 0 ${n} head)
            if(NOT head STREQUAL "${dir}/")
                continue()
            endif()
            string(SUBSTRING "${f}" ${n} -1 rel)
        endif()
        string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" pattern "${rel}")
        if("${text_of_${l}}" MATCHES "(^|[ \t\n(/])${pattern}([ \t\n)]|$)")
            set(found TRUE)
            break()
        endif()
    endforeach()
    if(NOT found)
        list(APPEND missing ${f})
    endif()
endforeach()

if(missing)
    list(JOIN missing "\n  " shown)
    message(FATAL_ERROR "Not named in any CMake list, so not built:\n  ${shown}")
endif()
list(LENGTH files count)
message(STATUS "All ${count} files are listed")
