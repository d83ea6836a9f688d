#include "app/AppScene.h"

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

void BuildAppScene(platform::Scene& scene) { BuildServices(scene); }

} // namespace app
