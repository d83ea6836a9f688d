target_sources(components PRIVATE
    abacus/BeadMotion.cpp
    abacus/BeadTouch.cpp
    abacus/ResetSorobanButton.cpp
    abacus/Soroban.cpp
    abacus/SorobanDama5.cpp
    abacus/SorobanParts.cpp
    abacus/sorobanDama1.cpp
)
