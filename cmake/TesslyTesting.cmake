# SPDX-License-Identifier: GPL-3.0-or-later
include(GoogleTest)

# tessly_add_test(NAME SOURCES... [GUI])
# One test program per unit. GUI tests link the windows and run headless.
function(tessly_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "" ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE tessly_gui tessly_gui_test_main GTest::gtest)
    else()
        target_link_libraries(${name} PRIVATE tessly_core GTest::gtest GTest::gtest_main)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
