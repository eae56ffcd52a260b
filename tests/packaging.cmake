# The program's icon and version, and what `cmake --install` puts in a prefix.
tarvena_ui_test(packaging_program_icon tests/packaging/ProgramIconTest.cpp)

add_test(NAME packaging_install
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/install-test.sh
            ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR} ${TARVENA_APP_ID} ${PROJECT_VERSION}
            ${tarvena_executables})
set_tests_properties(packaging_install PROPERTIES ENVIRONMENT "${TARVENA_TEST_LOCALE}" TIMEOUT 120)
