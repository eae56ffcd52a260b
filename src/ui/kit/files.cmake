list(APPEND UI_SOURCES
    src/ui/kit/Arquivos.cpp
    src/ui/kit/Drafting.cpp
    src/ui/kit/FaultGuard.cpp
    src/ui/kit/Form.cpp
    src/ui/kit/Labels.cpp
    src/ui/kit/MessageBoxes.cpp
    src/ui/kit/Numbers.cpp
    src/ui/kit/Window.cpp
)
