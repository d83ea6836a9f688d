target_sources(components PRIVATE
    questions/CreateAddSubQuestions.cpp
    questions/CreateDivQuestions.cpp
    questions/CreateMulQuestions.cpp
    questions/DigitQuestionPanel.cpp
    questions/Timer.cpp
    questions/WaitReadyWindow.cpp
)
