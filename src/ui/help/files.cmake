list(APPEND UI_SOURCES
    src/ui/help/Ajuda.cpp
    src/ui/help/ajuda.qrc
)
