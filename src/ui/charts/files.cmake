list(APPEND UI_SOURCES
    src/ui/charts/BotaoGrafico.cpp
    src/ui/charts/Eixos.cpp
    src/ui/charts/Grafico.cpp
    src/ui/charts/Pecas.cpp
)
