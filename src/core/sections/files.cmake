list(APPEND CORE_SOURCES
    src/core/sections/CurvasFlambagem.cpp
)
