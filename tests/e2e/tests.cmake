# Printing for real: the window's print run and numivo-print against a CUPS
# PDF queue (scripts/cups-setup.sh), read back with poppler.
find_package(Cups REQUIRED)
add_executable(test_e2e
    ${CMAKE_CURRENT_LIST_DIR}/ClassSetCupsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CupsQueue.cpp ${CMAKE_CURRENT_LIST_DIR}/CupsQueue.h
    ${CMAKE_CURRENT_LIST_DIR}/FirstPaintTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NumivoPrintTest.cpp ${CMAKE_CURRENT_LIST_DIR}/NumivoPrintFilesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrintRunCupsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtPrinterCupsTest.cpp)
target_link_libraries(test_e2e PRIVATE numivo_app numivo_info numivo_lang numivo_money numivo_printing numivo_platform numivo_runtime numivo_test_support Qt6::Svg
                                       numivo_flags Cups::Cups)
target_compile_definitions(test_e2e PRIVATE NUMIVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                            NUMIVO_PRINT_EXE="$<TARGET_FILE:numivo-print>")
add_dependencies(test_e2e numivo-print)
# One queue for all: the cases run one after the other.
gtest_discover_tests(test_e2e DISCOVERY_TIMEOUT 120
                     PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 RESOURCE_LOCK numivo_cups)
