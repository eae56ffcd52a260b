list(APPEND UI_SOURCES
    src/ui/sections/SectionNavigation.cpp
)
