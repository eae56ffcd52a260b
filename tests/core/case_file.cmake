tarvena_core_test(core_caso_arquivo tests/core/case_file/CasoArquivoTest.cpp)
target_compile_definitions(core_caso_arquivo PRIVATE TARVENA_EXAMPLES="${CMAKE_SOURCE_DIR}/examples")
