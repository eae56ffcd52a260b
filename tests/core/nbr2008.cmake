tarvena_core_test(core_norma2008 tests/core/nbr2008/Norma2008Test.cpp)
