#pragma once

#include "ads/RateReqData.h"
#include "ads/RewardData.h"
#include "grading/GradeData.h"
#include "platform/Scene.h"
#include "storage/SettingData.h"
#include "ui/BuildTargetManager.h"

#include <memory>

namespace bench_support {

/// A scene holding the four record owners every start makes, with the app's six colour settings,
/// not yet started.
inline std::unique_ptr<platform::Scene> GradeSettingQuotaAndRatingOwners() {
    auto scene = std::make_unique<platform::Scene>();
    scene->CreateObject("BuildTargetManager").AddComponent<BuildTargetManager>().ReleaseBuild = true;
    scene->CreateObject("GradeData").AddComponent<GradeData>();
    scene->CreateObject("SettingData").AddComponent<SettingData>().DEFAULT_COLOR_SETTING = {
        {92, 58, 33, 255},  {20, 20, 20, 255},  {178, 34, 34, 255},
        {30, 80, 160, 255}, {34, 120, 70, 255}, {235, 225, 200, 255}};
    scene->CreateObject("RewardData").AddComponent<RewardData>();
    scene->CreateObject("RateReqData").AddComponent<RateReqData>();
    return scene;
}

} // namespace bench_support
