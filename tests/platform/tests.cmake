# The window titles as an X server holds them: test_platform once more, in a
# virtual X server. Without xvfb-run the cases stay skipped in the headless run.
if(NUMIVO_XCB_LIBRARY AND NUMIVO_XCB_INCLUDE)
    target_compile_definitions(test_platform PRIVATE NUMIVO_HAVE_XCB)
    target_include_directories(test_platform PRIVATE ${NUMIVO_XCB_INCLUDE})
    target_link_libraries(test_platform PRIVATE ${NUMIVO_XCB_LIBRARY})
    find_program(NUMIVO_XVFB_RUN xvfb-run)
    if(NUMIVO_XVFB_RUN)
        add_test(NAME EmptyTitleOnX11 COMMAND ${NUMIVO_XVFB_RUN} -a $<TARGET_FILE:test_platform>
                                              --gtest_filter=EmptyTitle.*)
        set_tests_properties(
            EmptyTitleOnX11
            PROPERTIES ENVIRONMENT
                       "QT_QPA_PLATFORM=xcb;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/x11-lsan.supp"
                       TIMEOUT 120)
    endif()
endif()
