list(APPEND CORE_SOURCES
    src/core/member_data/Esbeltez.cpp
)
