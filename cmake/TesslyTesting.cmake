# SPDX-License-Identifier: GPL-3.0-or-later
include(GoogleTest)

# tessly_add_test(NAME SOURCES... [GUI] [LANG LOCALE])
# One test program per unit. GUI tests link the windows and run headless. LANG starts it in that
# locale (zh_CN.UTF-8), whatever the test run's own.
function(tessly_add_test name)
    cmake_parse_arguments(ARG "GUI" "LANG" "" ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE tessly_gui tessly_gui_test_main GTest::gtest)
    else()
        target_link_libraries(${name} PRIVATE tessly_core GTest::gtest GTest::gtest_main)
    endif()
    set(environment ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    if(ARG_LANG)
        # A second property rather than a second ENVIRONMENT entry: the list would be split on the
        # way to the discovered tests.
        list(APPEND environment ENVIRONMENT_MODIFICATION LANG=set:${ARG_LANG})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${environment})
endfunction()
