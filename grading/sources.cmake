target_sources(components PRIVATE
    grading/GradeData.cpp
)
