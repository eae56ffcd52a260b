tarvena_ui_test(ui_resultados_axiais tests/ui/axial/ResultadosAxiaisTest.cpp)
