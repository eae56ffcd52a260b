list(APPEND UI_SOURCES
    src/ui/member_data/PedeDadosAdicionais.cpp
)
