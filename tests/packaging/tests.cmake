# cmake --install puts everything where a Linux desktop finds it.
include(GNUInstallDirs)
add_test(NAME Install.LayoutForALinuxDesktop
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-check
                 -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
                 -P ${CMAKE_CURRENT_LIST_DIR}/CheckInstall.cmake)

# numivo-print's manual page is made by help2man from its --help: it must
# still say what the program says. Rebuild it with the command in the
# failure message.
add_test(NAME Packaging.ManPageMatchesHelp
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:numivo-print>
                 -DSCRIPT=${CMAKE_SOURCE_DIR}/packaging/man/make-numivo-print-man.sh
                 -DPAGE=${CMAKE_SOURCE_DIR}/packaging/man/numivo-print.1
                 -DOUT=${CMAKE_CURRENT_BINARY_DIR}/numivo-print.1
                 -P ${CMAKE_CURRENT_LIST_DIR}/CheckManPage.cmake)
set_tests_properties(Packaging.ManPageMatchesHelp PROPERTIES SKIP_REGULAR_EXPRESSION "help2man is not installed")

# The window as a screen reader reads it through AT-SPI, from the build
# folder (packaging/check-deb.sh reads the installed program the same way).
# Not under the sanitizers: the accessibility bus's libraries are not ours.
find_program(NUMIVO_DBUS_RUN_SESSION dbus-run-session)
find_program(NUMIVO_XVFB_RUN xvfb-run)
if(NUMIVO_DBUS_RUN_SESSION AND NUMIVO_XVFB_RUN AND EXISTS /usr/bin/python3 AND NOT NUMIVO_SANITIZE AND NOT NUMIVO_FUZZ)
    foreach(language de en)
        add_test(NAME AtSpi.ReadsTheWindow.${language}
                 COMMAND ${NUMIVO_DBUS_RUN_SESSION} -- ${NUMIVO_XVFB_RUN} -a /usr/bin/python3
                         ${CMAKE_CURRENT_LIST_DIR}/atspi_check.py $<TARGET_FILE:Numivo> ${language})
        # One virtual X server at a time: xvfb-run -a started twice at once
        # can pick the same display.
        set_tests_properties(AtSpi.ReadsTheWindow.${language} PROPERTIES TIMEOUT 180 RESOURCE_LOCK xvfb_display)
    endforeach()
endif()

# The HTML guide holds the README's user's part, with its pictures.
add_test(NAME Packaging.GuideIsTheUsersPart COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/readme_html_test.py)
