tarvena_core_test(core_interacao tests/core/combined/InteracaoTest.cpp)
