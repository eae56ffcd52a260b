list(APPEND CORE_SOURCES
    src/core/memorial/Memorial.cpp
    src/core/memorial/MemorialCaso.cpp
)
