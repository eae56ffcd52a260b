# The checker and the program's command line, run as built.
tarvena_core_test(cli_verificar tests/cli/VerificarTest.cpp)
add_dependencies(cli_verificar tarvena-verificar)
target_compile_definitions(cli_verificar PRIVATE
    TARVENA_VERIFICAR="$<TARGET_FILE:tarvena-verificar>"
    TARVENA_EXAMPLES="${CMAKE_SOURCE_DIR}/examples")

# --help and --version print without a window, also where no display is.
add_test(NAME tarvena_versao COMMAND tarvena --version)
add_test(NAME tarvena_ajuda COMMAND tarvena --help)
set_tests_properties(tarvena_versao PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;DISPLAY=;${TARVENA_TEST_LOCALE}"
    PASS_REGULAR_EXPRESSION "^Tarvena ${PROJECT_VERSION}\n$")
set_tests_properties(tarvena_ajuda PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;DISPLAY=;${TARVENA_TEST_LOCALE}"
    PASS_REGULAR_EXPRESSION "Uso: .*tarvena \\[opções\\] \\[CASO.tarvena\\]")

# The checker's memorial, as text and as PDF (read back with pdftotext).
tarvena_core_test(cli_memorial tests/cli/MemorialCliTest.cpp)
add_dependencies(cli_memorial tarvena-verificar)
target_compile_definitions(cli_memorial PRIVATE
    TARVENA_VERIFICAR="$<TARGET_FILE:tarvena-verificar>"
    TARVENA_EXAMPLES="${CMAKE_SOURCE_DIR}/examples")

# The checker by either edition or both.
tarvena_core_test(cli_norma tests/cli/NormaCliTest.cpp)
add_dependencies(cli_norma tarvena-verificar)
target_compile_definitions(cli_norma PRIVATE
    TARVENA_VERIFICAR="$<TARGET_FILE:tarvena-verificar>"
    TARVENA_EXAMPLES="${CMAKE_SOURCE_DIR}/examples")

# The lightest shapes of a family for a case.
tarvena_core_test(cli_dimensionar tests/cli/DimensionarTest.cpp)
add_dependencies(cli_dimensionar tarvena-verificar)
target_compile_definitions(cli_dimensionar PRIVATE TARVENA_VERIFICAR="$<TARGET_FILE:tarvena-verificar>")
