list(APPEND UI_SOURCES
    src/ui/axial/AbandonaPerfil.cpp
)
