list(APPEND UI_SOURCES
    src/ui/combined/Simbolos.cpp
    src/ui/combined/ResultadoCombinado.cpp
    src/ui/combined/Result5.cpp
    src/ui/combined/Result6.cpp
)
