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
