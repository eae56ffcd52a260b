tarvena_ui_test(ui_flexao_janelas tests/ui/sections/FlexaoJanelasTest.cpp)
tarvena_ui_test(ui_secoes_axiais tests/ui/sections/SecoesAxiaisTest.cpp)
tarvena_ui_test(ui_valores_recusados tests/ui/sections/ValoresRecusadosTest.cpp)
tarvena_ui_test(ui_tipos_secao tests/ui/sections/TiposSecaoTest.cpp)
