tarvena_core_test(core_graficos tests/core/charts/GraficosTest.cpp)
