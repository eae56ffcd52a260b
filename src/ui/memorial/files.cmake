list(APPEND UI_SOURCES
    src/ui/memorial/BotaoMemorial.cpp
    src/ui/memorial/DocumentoMemorial.cpp
    src/ui/memorial/JanelaMemorial.cpp
)
