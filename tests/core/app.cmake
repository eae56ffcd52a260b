tarvena_core_test(core_format tests/core/app/FormatTest.cpp)
