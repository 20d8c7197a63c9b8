# The developer tools run as a developer runs them: the artwork contact sheet,
# read back with poppler.
add_executable(test_tools ${CMAKE_CURRENT_LIST_DIR}/ContactSheetTest.cpp)
target_link_libraries(test_tools PRIVATE numivo_test_support numivo_flags)
target_compile_definitions(test_tools PRIVATE NUMIVO_CONTACT_SHEET_EXE="$<TARGET_FILE:numivo-contact-sheet>")
add_dependencies(test_tools numivo-contact-sheet)
gtest_discover_tests(test_tools DISCOVERY_TIMEOUT 120 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
