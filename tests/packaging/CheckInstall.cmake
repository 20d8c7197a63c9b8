# Installs the build BUILD_DIR into PREFIX and checks the layout; LIBDIR is
# the build's library folder under the prefix.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(expected
    bin/Numivo bin/numivo-print
    ${LIBDIR}/numivo/Numivo ${LIBDIR}/numivo/numivo-print
    ${LIBDIR}/numivo/deu.txt ${LIBDIR}/numivo/eng.txt
    ${LIBDIR}/numivo/spa.txt ${LIBDIR}/numivo/ita.txt
    share/applications/numivo.desktop share/icons/hicolor/scalable/apps/numivo.svg
    share/icons/hicolor/48x48/apps/numivo.png share/icons/hicolor/128x128/apps/numivo.png
    share/icons/hicolor/256x256/apps/numivo.png share/metainfo/example.numivo.Numivo.metainfo.xml
    share/man/man1/Numivo.1.gz share/man/man1/numivo-print.1.gz
    share/doc/numivo/README.HTM share/doc/numivo/docs/numivo-window.png
    share/doc/numivo/copyright share/doc/numivo/changelog.Debian.gz)
foreach(f ${expected})
    if(NOT EXISTS ${PREFIX}/${f})
        message(FATAL_ERROR "missing after install: ${f}")
    endif()
endforeach()

# The commands on the PATH lead to the program folder, where the notices are.
foreach(p Numivo numivo-print)
    file(REAL_PATH ${PREFIX}/bin/${p} real)
    file(REAL_PATH ${PREFIX}/${LIBDIR}/numivo/${p} target)
    if(NOT real STREQUAL target)
        message(FATAL_ERROR "bin/${p} leads to ${real}, not ${target}")
    endif()
endforeach()

file(READ ${PREFIX}/share/applications/numivo.desktop desktop)
foreach(line "Type=Application" "Name=Numivo" "Exec=${PREFIX}/bin/Numivo" "Icon=numivo")
    string(FIND "${desktop}" "${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "numivo.desktop lacks \"${line}\":\n${desktop}")
    endif()
endforeach()

# One main category, so that a menu shows the program in one place.
string(REGEX MATCH "\nCategories=[^\n]*" categories "${desktop}")
if(NOT categories STREQUAL "\nCategories=Education;")
    message(FATAL_ERROR "numivo.desktop: expected Categories=Education;, found ${categories}")
endif()

# The checkers the desktops use, where they are installed.
find_program(desktop_file_validate desktop-file-validate)
find_program(appstreamcli appstreamcli)
if(desktop_file_validate)
    execute_process(COMMAND ${desktop_file_validate} ${PREFIX}/share/applications/numivo.desktop
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0 OR NOT out STREQUAL "")
        message(FATAL_ERROR "desktop-file-validate numivo.desktop:\n${out}")
    endif()
endif()
if(appstreamcli)
    execute_process(COMMAND ${appstreamcli} validate --no-net
                            ${PREFIX}/share/metainfo/example.numivo.Numivo.metainfo.xml
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "appstreamcli validate:\n${out}")
    endif()
endif()

# The notices ship as written: Windows-1252 with CR LF.
file(READ ${PREFIX}/${LIBDIR}/numivo/deu.txt notice HEX)
string(FIND "${notice}" "0d0a" crlf)
string(FIND "${notice}" "fc" umlaut) # ü in Windows-1252
if(crlf EQUAL -1 OR umlaut EQUAL -1)
    message(FATAL_ERROR "deu.txt is not Windows-1252 text with CR LF")
endif()
file(REMOVE_RECURSE ${PREFIX})
