tarvena_ui_test(ui_comparacao tests/ui/comparison/ComparacaoJanelaTest.cpp)
