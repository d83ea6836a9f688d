target_sources(components PRIVATE
    grading/GradeData.cpp
    grading/ResultItem.cpp
    grading/AddSubResultItem.cpp
    grading/MultiResultItem.cpp
    grading/DivResultItem.cpp
    grading/ResultWindow.cpp
    grading/AddSubResultWindow.cpp
    grading/MultiResultWindow.cpp
    grading/DivResultWindow.cpp
)
