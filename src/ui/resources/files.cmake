list(APPEND UI_SOURCES
    src/ui/resources/Drawings.cpp
    src/ui/resources/SectionDrawings.cpp
    src/ui/resources/SupportCases.cpp
    src/ui/resources/FlexureDrawings.cpp
    src/ui/resources/InteractionDrawings.cpp
)
