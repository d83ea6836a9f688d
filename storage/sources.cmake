target_sources(components PRIVATE
    storage/SoundEffectMng.cpp
    storage/SettingData.cpp
)
