tarvena_ui_test(ui_graficos tests/ui/charts/GraficosTest.cpp)
