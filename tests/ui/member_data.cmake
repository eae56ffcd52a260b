tarvena_ui_test(ui_buckling_length tests/ui/member_data/BucklingLengthTest.cpp)
tarvena_ui_test(ui_member_dialogs tests/ui/member_data/MemberDialogsTest.cpp)
tarvena_ui_test(ui_esforco_chain tests/ui/member_data/EsforcoChainTest.cpp)
tarvena_ui_test(ui_calcula_cb tests/ui/member_data/CalculaCbTest.cpp)
