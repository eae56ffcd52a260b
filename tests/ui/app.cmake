tarvena_ui_test(ui_main_window tests/ui/app/MainWindowTest.cpp)
tarvena_ui_test(ui_foundation tests/ui/app/FoundationTest.cpp)
tarvena_ui_test(ui_startup tests/ui/app/StartupTest.cpp)
tarvena_ui_test(ui_monkey tests/ui/app/MonkeyTest.cpp)
