list(APPEND UI_SOURCES
    src/ui/comparison/BotaoComparar.cpp
    src/ui/comparison/TComparacao.cpp
)
