target_sources(components PRIVATE
    ui/ButtonDimmer.cpp
    ui/InteractableFollower.cpp
    ui/SliderValueText.cpp
    ui/PanelDimmer.cpp
    ui/PressedLook.cpp
    ui/BuildTargetManager.cpp
    ui/MenuFade.cpp
    ui/Misc.cpp
    ui/NumberFormat.cpp
    ui/LocalityController.cpp
    ui/ObjectLocalization.cpp
    ui/PopupWindow.cpp
    ui/TextLocalization.cpp
    ui/SelectorTextLocalization.cpp
    ui/Buttonlocalization.cpp
    ui/AdTextLocalization.cpp
)
