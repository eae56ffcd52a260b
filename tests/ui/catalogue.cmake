tarvena_ui_test(ui_catalogo tests/ui/catalogue/CatalogoTest.cpp)
tarvena_ui_test(ui_catalogo_secoes tests/ui/catalogue/CatalogoSecoesTest.cpp)
