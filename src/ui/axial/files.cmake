list(APPEND UI_SOURCES
    src/ui/axial/ResultLabels.cpp
    src/ui/axial/Result1.cpp
    src/ui/axial/Result2.cpp
)
