list(APPEND CORE_SOURCES
    src/core/results/Resultados.cpp
    src/core/results/VerificaCaso.cpp
)
