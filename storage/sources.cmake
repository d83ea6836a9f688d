target_sources(components PRIVATE
    storage/ApolicationData.cpp
    storage/RecordFile.cpp
    storage/XmlRecordReader.cpp
    storage/XmlRecordWriter.cpp
    storage/SoundEffectMng.cpp
    storage/SettingData.cpp
    storage/SettingMenuButtons.cpp
    storage/SettingMenuWindow.cpp
    storage/MainWindowButtons.cpp
    storage/SelectMenuWindow.cpp
)
