list(APPEND UI_SOURCES
    src/ui/flexure/Result3.cpp
    src/ui/flexure/Result4.cpp
)
