target_sources(components PRIVATE
    practice/AnzanPractice.cpp
    practice/BeadsLesson.cpp
    practice/BeadsLessonSteps.cpp
    practice/ComplementMove.cpp
    practice/FlashLevels.cpp
    practice/FlashNumbers.cpp
    practice/FlashPlayer.cpp
    practice/FlashPractice.cpp
    practice/FlashRecordData.cpp
    practice/FlashSchedule.cpp
    practice/LessonCheck.cpp
    practice/LessonRecordData.cpp
    practice/PracticeViews.cpp
    practice/ReadingPractice.cpp
    practice/ReadingRecordData.cpp
    practice/ReadingRound.cpp
)
