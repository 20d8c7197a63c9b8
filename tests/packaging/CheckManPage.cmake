# Writes numivo-print's manual page anew from PROGRAM's --help with SCRIPT
# into OUT and compares it with the committed PAGE.
find_program(help2man help2man)
if(NOT help2man)
    message("help2man is not installed (Debian help2man)")
    return()
endif()
execute_process(COMMAND ${SCRIPT} ${PROGRAM} ${OUT} RESULT_VARIABLE result ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} failed:\n${err}")
endif()
file(READ ${PAGE} committed)
file(READ ${OUT} made)
if(NOT committed STREQUAL made)
    message(FATAL_ERROR "${PAGE} no longer matches numivo-print --help; write it anew with\n"
                        "  packaging/man/make-numivo-print-man.sh ${PROGRAM} packaging/man/numivo-print.1\n"
                        "(the new page is in ${OUT})")
endif()
