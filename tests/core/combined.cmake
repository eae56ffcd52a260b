tarvena_core_test(core_interacao tests/core/combined/InteracaoTest.cpp)
tarvena_core_test(core_combinados tests/core/combined/CombinadosTest.cpp)
tarvena_core_test(core_magnitudes tests/core/combined/MagnitudesTest.cpp)
