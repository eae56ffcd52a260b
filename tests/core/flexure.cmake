tarvena_core_test(core_momento_ih tests/core/flexure/MomentoIHTest.cpp)
tarvena_core_test(core_momento_outros tests/core/flexure/MomentoOutrosTest.cpp)
tarvena_core_test(core_cisalhamento tests/core/flexure/CisalhamentoTest.cpp)
tarvena_core_test(core_registros tests/core/flexure/RegistrosTest.cpp)
