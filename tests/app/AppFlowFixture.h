#pragma once

#include "abacus/Soroban.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "tests/app/AppSceneFixture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testing_support {

/// The whole app started on fake services, with the lookups, taps and record reads that a flow test
/// through its windows uses. `Restart` starts it again on the same records, as the next start does.
class AppFlowFixture : public AppSceneFixture {
protected:
    AppFlowFixture() { Restart(); }

    void Restart() {
        _runner.reset();
        _scene = std::make_unique<platform::Scene>();
        StartApp(*_scene);
        _runner = std::make_unique<headless::HeadlessRunner>(*_scene);
    }

    platform::Scene& scene() const { return *_scene; }
    headless::HeadlessRunner& runner() const { return *_runner; }

    platform::GameObject& Object(const std::string& name) const {
        platform::GameObject* found = _scene->Find(name);
        if (found == nullptr) {
            throw std::runtime_error("no object " + name);
        }
        return *found;
    }
    std::string TextOf(const std::string& name) const {
        return Object(name).GetComponent<platform::Text>()->text();
    }
    /// Fully shown, every group above it included.
    bool Shown(const std::string& name) const {
        return platform::UIGroup::EffectiveAlpha(Object(name)) > 0.99F;
    }
    /// Taps the object and lets half a second pass, for what it opens to unfold.
    void Tap(const std::string& name) {
        ASSERT_TRUE(_runner->Tap(name)) << name;
        _runner->Step(30);
    }
    Soroban& soroban() const { return *Object("Soroban").GetComponent<Soroban>(); }
    /// Lets the abacus's automatic moves run to their end.
    void SettleAbacus() {
        for (int frame = 0; frame < 200 && (soroban().isAutoAddProc || soroban().isAutoSubProc); ++frame) {
            _runner->Step();
        }
    }
    /// Every record file and what it holds, but the one named `leftOut`.
    std::map<std::string, std::string> Records(std::string_view leftOut = {}) const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
            if (entry.path().filename() != leftOut) {
                files[entry.path().filename().string()] = Read(entry.path());
            }
        }
        return files;
    }

private:
    std::unique_ptr<platform::Scene> _scene;
    std::unique_ptr<headless::HeadlessRunner> _runner;
};

} // namespace testing_support
