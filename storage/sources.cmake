target_sources(components PRIVATE
    storage/ApolicationData.cpp
    storage/RecordFile.cpp
    storage/CsvWriter.cpp
    storage/XmlRecordReader.cpp
    storage/XmlRecordWriter.cpp
    storage/SoundEffectMng.cpp
    storage/SettingData.cpp
    storage/ColorSettingMenu.cpp
    storage/SorobanColorButton.cpp
    storage/SwatchHighlight.cpp
    storage/SoundSettingMenu.cpp
    storage/VibrationMng.cpp
    storage/SettingMenuButtons.cpp
    storage/SettingMenuWindow.cpp
    storage/MainWindowButtons.cpp
    storage/SelectMenuWindow.cpp
)
