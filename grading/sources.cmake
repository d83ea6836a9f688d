target_sources(components PRIVATE
    grading/GradeData.cpp
    grading/ResultItem.cpp
    grading/TextEms.cpp
    grading/AddSubResultItem.cpp
    grading/MultiResultItem.cpp
    grading/DivResultItem.cpp
    grading/ResultWindow.cpp
    grading/AddSubResultWindow.cpp
    grading/MultiResultWindow.cpp
    grading/DivResultWindow.cpp
    grading/SelectGrade.cpp
    grading/GradeText.cpp
    grading/GradeExplainText.cpp
    grading/SettingWindow.cpp
    grading/AddSubSettingWindow.cpp
    grading/MultiSettingWindow.cpp
)
