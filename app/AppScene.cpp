#include "app/AppScene.h"

#include "abacus/ScreenArrangement.h"
#include "abacus/SorobanArea.h"
#include "ads/AdmobMng.h"
#include "ads/RateReqData.h"
#include "ads/RewardData.h"
#include "app/AbacusScene.h"
#include "app/ArrangementScene.h"
#include "app/BeadPalettes.h"
#include "app/KeysScene.h"
#include "app/LearningRecordsScene.h"
#include "app/MenuScene.h"
#include "app/PracticeScene.h"
#include "app/NotebookScene.h"
#include "app/ProgressScene.h"
#include "app/QuestionWindowScene.h"
#include "app/QuitTestScene.h"
#include "app/RatingScene.h"
#include "app/SettingMenusScene.h"
#include "app/SettingsMenuScene.h"
#include "app/TestRunScene.h"
#include "grading/GradeData.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ads/LocalAdNetwork.h"
#include "storage/ApolicationData.h"
#include "storage/SettingData.h"
#include "storage/SoundEffectMng.h"
#include "ui/AdTextLocalization.h"
#include "ui/BuildTargetManager.h"
#include "ui/LocalityController.h"
#include "ui/Misc.h"

namespace app {
namespace {

using platform::GameObject;

void BuildServices(platform::Scene& scene) {
    scene.CreateObject("ApolicationData").AddComponent<ApolicationData>();
    auto& flags = scene.CreateObject("BuildTargetManager").AddComponent<BuildTargetManager>();
#ifdef NDEBUG
    flags.ReleaseBuild = true;
#else
    flags.ReleaseBuild = false;
#endif

    auto& soundObject = scene.CreateObject("SoundEffectMng");
    soundObject.AddComponent<platform::AudioSource>();
    auto& sound = soundObject.AddComponent<SoundEffectMng>();
    // Clip ids are the audio output's ids; the names say what each one is for.
    sound.SoundEffectClips = {{0, "bead click"}, {1, "clearing sweep"}, {2, "switch"}, {3, "button"},
                              {4, "button"},     {5, "button"},         {6, "button"}, {7, "selector"}};

    scene.CreateObject("Misc").AddComponent<Misc>();
    scene.CreateObject("LocalityController").AddComponent<LocalityController>();
}

// The record owners: each loads its files at creation and writes defaults for any it cannot read.
void BuildRecords(platform::Scene& scene) {
    scene.CreateObject("GradeData").AddComponent<GradeData>();
    // One entry per colour swatch; entry 0 is the fixed colour: dark wood, black, red, blue, green, ivory.
    scene.CreateObject("SettingData").AddComponent<SettingData>().DEFAULT_COLOR_SETTING = {
        {92, 58, 33, 255},  {20, 20, 20, 255},  {178, 34, 34, 255},
        {30, 80, 160, 255}, {34, 120, 70, 255}, {235, 225, 200, 255},
        HIGH_CONTRAST_BEAD, PLACE_VALUE_BEADS[0]};
    scene.CreateObject("RewardData").AddComponent<RewardData>();
    scene.CreateObject("RateReqData").AddComponent<RateReqData>();
}

// The advert manager. The app has no account with any ad network: one placeholder unit per format
// and platform; where the platform is neither Android nor iOS the network's sample units are used.
void BuildAdverts(platform::Scene& scene) {
    auto& admob = scene.CreateObject("AdmobMng").AddComponent<AdmobControl::AdmobMng>();
    admob.AndroidBannerUnitIDs = {"android-banner-unit"};
    admob.AndroidInterstitialUnitIDs = {"android-interstitial-unit"};
    admob.AndroidRewardedAdUnitIDs = {"android-rewarded-unit"};
    admob.IOSBannerUnitIDs = {"ios-banner-unit"};
    admob.IOSInterstitialUnitIDs = {"ios-interstitial-unit"};
    admob.IOSRewardedAdUnitIDs = {"ios-rewarded-unit"};
    admob.REWARD_RELOAD_INTERVAL = 30.0F;
}

// The desktop's stand-in for the ad network. Its placeholders are drawn over everything made before
// them: make it last.
GameObject& BuildLocalAdNetwork(platform::Scene& scene) {
    platform::LocalAdNetwork& network = platform::LocalAdNetwork::Create(scene);
    network.gameObject().AddComponent<AdTextLocalization>().TextJ = {
        .banner = "広告（ローカルの仮表示）",
        .note = "ローカルの仮表示です。何も読み込みません",
        .interstitialTitle = "広告",
        .rewardedTitle = "リワード広告",
        .countdownBefore = "報酬まであと",
        .countdownAfter = "秒",
        .rewardReady = "閉じると報酬を受け取れます",
    };
    return network.gameObject();
}

} // namespace

void BuildAppScene(platform::Scene& scene, const AppSceneOptions& options) {
    // The front end refits the camera's size to its window.
    scene.camera().AimAtReferenceScreen();
    BuildServices(scene);
    const AbacusObjects abacus = BuildAbacus(scene);
    BuildRecords(scene);
    BuildAdverts(scene);
    GameObject& mainButtons = BuildMainWindowButtons(scene);
    // The test screens are drawn over the question window's face and move with it.
    GameObject& questionWindow = BuildQuestionWindow(scene);
    TestRunObjects runs = BuildTestRuns(scene, abacus, *scene.Find("GradeData"), *scene.Find("AdmobMng"));
    PutRunsInQuestionWindow(questionWindow, runs);
    runs.quitTest = &BuildQuitTest(scene, runs);
    const LearningRecords records = BuildLearningRecords(scene, runs);
    abacus.panel->GetComponent<SorobanArea>()->MainWindowLayout = &questionWindow;
    const MenuObjects menus = BuildMenus(scene, runs, mainButtons, abacus.panel);
    BuildSettingMenus(scene, abacus, questionWindow, menus);
    BuildPractice(scene, *menus.selectMenu, *menus.settingButton, abacus);
    BuildNotebook(scene, runs, menus, records);
    BuildProgress(scene, menus, records, options.offerRecordsDownload);
    // The pop-up covers the whole screen; the window that opens it at start is placed after it.
    GameObject& rating = BuildRatingWindow(scene);
    PlaceQuestionWindow(questionWindow, *scene.Find("RateReqData"), options.askForRating ? &rating : nullptr);
    BuildKeys(scene);
    ScreenArrangement& arrangement = BuildScreenArrangement(scene, *abacus.panel, questionWindow, menus);
    ArrangeAdverts(arrangement, BuildLocalAdNetwork(scene));
}

} // namespace app
