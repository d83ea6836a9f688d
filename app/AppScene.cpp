#include "app/AppScene.h"

#include "app/AbacusScene.h"
#include "platform/AudioSource.h"
#include "platform/Scene.h"
#include "storage/SoundEffectMng.h"
#include "ui/BuildTargetManager.h"
#include "ui/Misc.h"

namespace app {
namespace {

void BuildServices(platform::Scene& scene) {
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
}

} // namespace

void BuildAppScene(platform::Scene& scene) {
    // The reference screen: 720x1280 world units centred on the origin; the front end refits the
    // size to the window.
    scene.camera().position = {0.0F, 0.0F, -10.0F};
    scene.camera().orthographicSize = 640.0F;
    BuildServices(scene);
    BuildAbacus(scene);
}

} // namespace app
