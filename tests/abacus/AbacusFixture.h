/*
 * Gives abacus tests a small working abacus with known geometry, and the means to set it, run it
 * and listen to it. BuildAbacus has to come first, since the rod and bead accessors, the digit
 * setters and the run loop all go through the pointer it fills in. Tests then put digits on the
 * rods, step frames through the inherited runner, and read back bead states or the number of times
 * a clip was played.
 */
#pragma once

#include "abacus/Soroban.h"
#include "abacus/SorobanDama5.h"
#include "abacus/SorobanParts.h"
#include "abacus/sorobanDama1.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider.h"
#include "storage/SoundEffectMng.h"
#include "support/SceneFixture.h"

#include <string>
#include <vector>

namespace abacus_test {

// These ids both register the clips with the player and pick them out of the list of played
// sounds.
constexpr int CLICK = 0;
constexpr int SWEEP = 1;

/// A scene with the sound-effect player and a small abacus of `rods` rods 100 units apart
/// (rod 0 rightmost, at x 300), built as the scene builds the real one.
class AbacusFixture : public testing_support::SceneFixture {
protected:
    static constexpr float BEAD_W = 40.0F;
    static constexpr float BEAD_H = 20.0F;
    // The distance between a one-bead's resting place and its counted place.
    static constexpr float ONE_TRAVEL = 30.0F;

    void BuildAbacus(int rods, int onesPlace = 0) {
        auto& soundObject = scene.CreateObject("SoundEffectMng");
        soundObject.AddComponent<platform::AudioSource>();
        soundObject.AddComponent<SoundEffectMng>().SoundEffectClips = {{CLICK, "click"}, {SWEEP, "sweep"}};

        root = &scene.CreateObject("abacus");
        soroban = &root->AddComponent<Soroban>();
        for (int i = 0; i < rods; ++i) {
            const std::string name = "rod" + std::to_string(i);
            auto& rodObject = scene.CreateObject(name, root);
            rodObject.transform().SetLocalPosition({300.0F - 100.0F * static_cast<float>(i), 0.0F, 0.0F});
            auto& rod = rodObject.AddComponent<SorobanParts>();
            rod.IsOnePlace = i == onesPlace;
            auto& lower = scene.CreateObject(name + "lower", &rodObject);
            lower.transform().SetLocalPosition({0.0F, -150.0F, 0.0F});
            for (int j = 0; j < 4; ++j) {
                auto& beadObject = Bead(name + "one" + std::to_string(j), lower);
                auto& bead = beadObject.AddComponent<sorobanDama1>();
                // Bead 0 is nearest the beam, at 100 when counted and 70 at rest; bead 3 has 40
                // and 10. The step of one bead height makes neighbours in the same state touch.
                bead.MAX_LOCAL_Y = 100.0F - BEAD_H * static_cast<float>(j);
                bead.MIN_LOCAL_Y = bead.MAX_LOCAL_Y - ONE_TRAVEL;
                bead.MY_INDEX = j;
                rod.IchienDama[static_cast<std::size_t>(j)] = &beadObject;
            }
            auto& upper = scene.CreateObject(name + "upper", &rodObject);
            upper.transform().SetLocalPosition({0.0F, -20.0F, 0.0F});
            auto& five = Bead(name + "five", upper);
            five.AddComponent<SorobanDama5>();
            rod.GoenDama = &five;
            // Pushed in rod order, so index 0 is the rightmost rod.
            soroban->SorobanParts.push_back(&rodObject);
        }
        // Started last, when the rods and beads are fully wired together.
        scene.Start();
    }

    SorobanParts& Rod(int i) const { return soroban->Rod(i); }
    sorobanDama1& One(int rod, int j) const { return Rod(rod).OneBead(j); }
    SorobanDama5& Five(int rod) const { return Rod(rod).FiveBead(); }

    /// Puts a rod's beads at once on a digit 0-9.
    void SetDigit(int rod, int digit) const {
        Rod(rod).SetValue(digit);
        for (int j = 0; j < 4; ++j) {
            // For 7 the remainder is 2, so beads 0 and 1 go on and beads 2 and 3 go off; the
            // five-bead is left to SetValue.
            One(rod, j).setAddForce(j < digit % 5);
        }
    }
    /// Puts the rods from the ones place up on a value, digit by digit.
    void SetNumber(unsigned long long value) const {
        // 42 puts 2 on the ones rod, 4 on the next and 0 on those above. Rods below the ones place
        // keep their digits, and digits beyond the last rod are dropped.
        for (int i = soroban->onesPlaceIndex; i < soroban->DigitNum; ++i) {
            SetDigit(i, static_cast<int>(value % 10));
            value /= 10;
        }
    }

    bool AnyRodBusy() const {
        for (int i = 0; i < soroban->DigitNum; ++i) {
            if (Rod(i).GetAutoProcState()) {
                return true;
            }
        }
        return false;
    }

    /// Steps until the arithmetic has ended, recording each rod as it starts moving. Gives up after
    /// `limit` frames.
    std::vector<int> RunArithmetic(int limit = 600) {
        std::vector<int> started;
        std::vector<bool> wasBusy(static_cast<std::size_t>(soroban->DigitNum), false);
        for (int frame = 0;
             frame < limit && (soroban->isAutoAddProc || soroban->isAutoSubProc || AnyRodBusy()); ++frame) {
            runner.Step();
            for (int i = 0; i < soroban->DigitNum; ++i) {
                const bool busy = Rod(i).GetAutoProcState();
                // Records the change from idle to busy, so a rod that moves for many frames is
                // listed once, and again if it stops and restarts.
                if (busy && !wasBusy[static_cast<std::size_t>(i)]) {
                    started.push_back(i);
                }
                wasBusy[static_cast<std::size_t>(i)] = busy;
            }
        }
        return started;
    }

    int Clicks() const { return Count(CLICK); }
    // A running total over the whole test, not the count since the last call.
    int Count(int clip) const {
        int n = 0;
        for (const int id : services.audio.played) {
            n += id == clip ? 1 : 0;
        }
        return n;
    }

    // Null until BuildAbacus has run, as is the pointer below.
    platform::GameObject* root = nullptr;
    Soroban* soroban = nullptr;

private:
    platform::GameObject& Bead(const std::string& name, platform::GameObject& parent) {
        auto& bead = scene.CreateObject(name, &parent);
        bead.AddComponent<platform::BoxCollider>().size = {BEAD_W, BEAD_H, 10.0F};
        return bead;
    }
};

} // namespace abacus_test
