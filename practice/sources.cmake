target_sources(components PRIVATE
    practice/FlashLevels.cpp
    practice/FlashNumbers.cpp
    practice/FlashPlayer.cpp
    practice/FlashRecordData.cpp
    practice/FlashSchedule.cpp
)
