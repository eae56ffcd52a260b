tarvena_ui_test(ui_verificacao_direta tests/ui/direct/VerificacaoDiretaTest.cpp)
target_compile_definitions(ui_verificacao_direta PRIVATE TARVENA_EXAMPLES="${CMAKE_SOURCE_DIR}/examples")
