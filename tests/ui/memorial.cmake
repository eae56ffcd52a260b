tarvena_ui_test(ui_memorial tests/ui/memorial/MemorialJanelaTest.cpp)
