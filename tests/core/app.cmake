tarvena_core_test(core_format tests/core/app/FormatTest.cpp)
tarvena_core_test(core_robustez tests/core/app/RobustezTest.cpp)
tarvena_core_test(core_regras_entrada tests/core/app/RegrasEntradaTest.cpp)
tarvena_core_test(core_gravacao tests/core/app/GravacaoTest.cpp)
