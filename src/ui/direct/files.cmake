list(APPEND UI_SOURCES
    src/ui/direct/PerfisQueAtendem.cpp
    src/ui/direct/VerificacaoDireta.cpp
)
