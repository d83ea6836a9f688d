target_sources(components PRIVATE
    questions/AddSubQuestionArea.cpp
    questions/AddSubQuestionLineItem.cpp
    questions/AddSubQuestionsWindow.cpp
    questions/AnswerArea.cpp
    questions/DigitTestRun.cpp
    questions/DivQuestionWindow.cpp
    questions/InputAnswerPanel.cpp
    questions/MultiQuestionsWindow.cpp
    questions/TestRun.cpp
    questions/HardColumnSampler.cpp
    questions/CreateAddSubQuestions.cpp
    questions/CreateDivQuestions.cpp
    questions/CreateMulQuestions.cpp
    questions/DigitQuestionPanel.cpp
    questions/Timer.cpp
    questions/WaitReadyWindow.cpp
)
