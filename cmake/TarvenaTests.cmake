# Test helpers. Every test is one executable run by CTest, in the locale
# users run the program in.
set(TARVENA_TEST_LOCALE "LANG=pt_BR.UTF-8;LC_ALL=pt_BR.UTF-8")

# A test of the calculations: links tarvena_core only, no window.
function(tarvena_core_test name)
    add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE tarvena_core tarvena_core_test_support Qt6::Test)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${TARVENA_TEST_LOCALE}")
endfunction()

# A test that drives the real windows, offscreen.
function(tarvena_ui_test name)
    add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE tarvena_ui tarvena_test_support Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${TARVENA_TEST_LOCALE}"
        TIMEOUT 300)
endfunction()
