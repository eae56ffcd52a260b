list(APPEND CORE_SOURCES
    src/core/charts/Graficos.cpp
)
