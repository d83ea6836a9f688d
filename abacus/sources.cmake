target_sources(components PRIVATE
    abacus/BeadMotion.cpp
    abacus/BeadTap.cpp
    abacus/BeadTouch.cpp
    abacus/LayoutSettingMenu.cpp
    abacus/LayoutTouchWindow.cpp
    abacus/MainWindowLayout.cpp
    abacus/QuestionWindowDuringTest.cpp
    abacus/ResetSorobanButton.cpp
    abacus/ScreenArrangement.cpp
    abacus/Soroban.cpp
    abacus/SorobanArea.cpp
    abacus/SorobanDama5.cpp
    abacus/SorobanDigitsSlider.cpp
    abacus/SorobanParts.cpp
    abacus/sorobanDama1.cpp
)
