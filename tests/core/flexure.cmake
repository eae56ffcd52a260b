tarvena_core_test(core_momento_ih tests/core/flexure/MomentoIHTest.cpp tests/core/flexure/Secoes.h)
tarvena_core_test(core_momento_outros tests/core/flexure/MomentoOutrosTest.cpp tests/core/flexure/Secoes.h)
tarvena_core_test(core_cisalhamento tests/core/flexure/CisalhamentoTest.cpp tests/core/flexure/Secoes.h)
