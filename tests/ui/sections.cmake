tarvena_ui_test(ui_flexao_janelas tests/ui/sections/FlexaoJanelasTest.cpp)
tarvena_ui_test(ui_secoes_axiais tests/ui/sections/SecoesAxiaisTest.cpp)
