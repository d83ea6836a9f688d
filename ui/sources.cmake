target_sources(components PRIVATE
    ui/ButtonDimmer.cpp
    ui/BuildTargetManager.cpp
    ui/Misc.cpp
    ui/NumberFormat.cpp
    ui/LocalityController.cpp
    ui/ObjectLocalization.cpp
    ui/PopupWindow.cpp
    ui/TextLocalization.cpp
    ui/SelectorTextLocalization.cpp
    ui/Buttonlocalization.cpp
)
