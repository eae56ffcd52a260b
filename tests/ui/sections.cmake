tarvena_ui_test(ui_secoes_axiais tests/ui/sections/SecoesAxiaisTest.cpp)
