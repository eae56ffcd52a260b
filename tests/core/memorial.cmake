tarvena_core_test(core_memorial tests/core/memorial/MemorialTest.cpp)
