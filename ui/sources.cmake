target_sources(components PRIVATE
    ui/BuildTargetManager.cpp
    ui/Misc.cpp
)
