tarvena_ui_test(ui_catalogo tests/ui/catalogue/CatalogoTest.cpp)
