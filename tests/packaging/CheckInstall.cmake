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
    share/applications/numivo.desktop share/icons/hicolor/scalable/apps/numivo.svg)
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

# The notices ship as written: Windows-1252 with CR LF.
file(READ ${PREFIX}/${LIBDIR}/numivo/deu.txt notice HEX)
string(FIND "${notice}" "0d0a" crlf)
string(FIND "${notice}" "fc" umlaut) # ü in Windows-1252
if(crlf EQUAL -1 OR umlaut EQUAL -1)
    message(FATAL_ERROR "deu.txt is not Windows-1252 text with CR LF")
endif()
file(REMOVE_RECURSE ${PREFIX})
