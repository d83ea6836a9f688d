target_sources(components PRIVATE
    storage/SoundEffectMng.cpp
)
