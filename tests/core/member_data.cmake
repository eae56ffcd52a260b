tarvena_core_test(core_esbeltez tests/core/member_data/EsbeltezTest.cpp)
