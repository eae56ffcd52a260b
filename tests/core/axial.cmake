tarvena_core_test(core_tracao tests/core/axial/TracaoTest.cpp)
tarvena_core_test(core_flambagem tests/core/axial/FlambagemTest.cpp)
tarvena_core_test(core_anexo_e tests/core/axial/AnexoETest.cpp)
tarvena_core_test(core_compressao tests/core/axial/CompressaoTest.cpp)
