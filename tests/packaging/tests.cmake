# cmake --install puts everything where a Linux desktop finds it.
include(GNUInstallDirs)
add_test(NAME Install.LayoutForALinuxDesktop
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-check
                 -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
                 -P ${CMAKE_CURRENT_LIST_DIR}/CheckInstall.cmake)
