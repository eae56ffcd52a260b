tarvena_ui_test(ui_resultados_flexao tests/ui/flexure/ResultadosFlexaoTest.cpp)
tarvena_ui_test(ui_textos_exibidos tests/ui/flexure/TextosExibidosTest.cpp)
