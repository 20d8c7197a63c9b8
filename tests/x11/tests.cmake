# Window titles as an X server holds them: a program of its own, run only in a
# virtual X server, so the headless run has nothing to skip. With CI=true a
# machine without xcb or xvfb-run fails instead of testing nothing.
if(NUMIVO_XCB_LIBRARY AND NUMIVO_XCB_INCLUDE)
    find_program(NUMIVO_XVFB_RUN xvfb-run)
endif()
if(NUMIVO_XCB_LIBRARY AND NUMIVO_XCB_INCLUDE AND NUMIVO_XVFB_RUN)
    add_executable(test_x11 ${CMAKE_CURRENT_LIST_DIR}/EmptyTitleTest.cpp)
    target_include_directories(test_x11 PRIVATE ${NUMIVO_XCB_INCLUDE})
    target_link_libraries(test_x11 PRIVATE numivo_platform numivo_test_support numivo_flags ${NUMIVO_XCB_LIBRARY})
    # The X11 run keeps what the headless suppressions let through, plus the
    # session bus connection of Qt's X11 plugin.
    file(READ ${CMAKE_SOURCE_DIR}/tests/lsan.supp numivo_lsan_common)
    file(READ ${CMAKE_CURRENT_LIST_DIR}/x11-lsan.supp numivo_lsan_x11)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/x11-lsan.supp "${numivo_lsan_common}${numivo_lsan_x11}")
    add_test(NAME EmptyTitleOnX11 COMMAND ${NUMIVO_XVFB_RUN} -a $<TARGET_FILE:test_x11>)
    set_tests_properties(
        EmptyTitleOnX11
        PROPERTIES ENVIRONMENT
                   "QT_QPA_PLATFORM=xcb;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_BINARY_DIR}/x11-lsan.supp:print_suppressions=0"
                   TIMEOUT 120)
else()
    # The X11 run keeps what the headless suppressions let through, plus the
    # session bus connection of Qt's X11 plugin.
    file(READ ${CMAKE_SOURCE_DIR}/tests/lsan.supp numivo_lsan_common)
    file(READ ${CMAKE_CURRENT_LIST_DIR}/x11-lsan.supp numivo_lsan_x11)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/x11-lsan.supp "${numivo_lsan_common}${numivo_lsan_x11}")
    add_test(NAME EmptyTitleOnX11 COMMAND sh -c
             "if [ \"$CI\" = true ]; then echo 'xcb headers or xvfb-run missing: the X11 title test cannot run' >&2; exit 1; fi; echo 'skipped: no xcb headers or xvfb-run'")
endif()
