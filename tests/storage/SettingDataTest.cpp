/*
 * Starts scenes that hold a SettingData and compares what its getters return with the record files
 * on disk, read back as records or as raw bytes. Record files have to be in place before the scene
 * starts, because that is when the component loads them or falls back to defaults. Setters and
 * save calls are then tested on the running component. A second Scene over the same data directory
 * plays the part of the next launch, which shows whether a value really survived on disk.
 */
#include "storage/SettingData.h"

#include "platform/fakes/FaultyFileSystem.h"
#include "storage/ApolicationData.h"
#include "storage/RecordDirFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::Color32;
using Layout = SettingData::LayoutSetting;
using Sound = SettingData::SoundSetting;
using Colors = SettingData::ColorSetting;

// Three colours, so the valid indices are 0 to 2; the tests edit index 2 and use -1 and 3 as the
// nearest ones outside.
const std::vector<Color32> PALETTE = {{92, 58, 33, 255}, {20, 20, 20, 255}, {178, 34, 34, 255}};
// PathOf, ReadFile and WriteFile are given these names with their leading slash, while
// PlantFixture and Fixture are given bare file names.
const char* const LAYOUT_FILE = "/LayoutSetting.xml";
const char* const SOUND_FILE = "/SoundSetting.xml";
const char* const COLOR_FILE = "/ColorSetting.xml";

class SettingDataTest : public testing_support::RecordDirFixture {
protected:
    // Sets the palette before the target scene starts, because the start builds the default colour
    // record from it. The scene is a parameter so that a test can run several components in turn
    // on one data directory; the caller still has to start it.
    SettingData& Create(platform::Scene& target) {
        auto& data = target.CreateObject("SettingData").AddComponent<SettingData>();
        data.DEFAULT_COLOR_SETTING = PALETTE;
        return data;
    }
    // Runs the component in the fixture's own scene. A file that the test wants loaded must be
    // written before this call.
    void Start() {
        settings = &Create(scene);
        scene.Start();
    }
    // Reads the file anew on each call instead of asking the component, so a change that exists
    // only in memory shows up as a difference.
    template <typename T> T Stored(const std::string& file) const {
        return ApolicationData::Deserialize<T>(PathOf(file));
    }
    // Makes the directory first, since a test may store a record before any scene has started;
    // create_directories accepts one that already exists.
    template <typename T> void Store(const std::string& file, const T& record) const {
        std::filesystem::create_directories(DataDir());
        ApolicationData::Seialize(PathOf(file), record);
    }

    // Null until Start() runs, and left null by tests that only use Create on scenes of their own.
    SettingData* settings = nullptr;
};

TEST_F(SettingDataTest, FirstStartWritesTheDefaultsOfAllThreeGroups) {
    Start();
    EXPECT_EQ(Stored<Layout>(LAYOUT_FILE), Layout{});
    EXPECT_FALSE(Stored<Layout>(LAYOUT_FILE).isvaliddata);
    EXPECT_EQ(Stored<Sound>(SOUND_FILE), (Sound{true, true}));
    EXPECT_EQ(Stored<Colors>(COLOR_FILE), (Colors{PALETTE, 0}));
    EXPECT_EQ(settings->GetColorSetting(), (Colors{PALETTE, 0}));
    EXPECT_TRUE(settings->GetSoundSetting());
    EXPECT_TRUE(settings->GetVibeSetting());
    EXPECT_EQ(SettingData::Find(*settings), settings);
}

// Crosses each kind of bad file with each of the three groups. All stored values differ from the
// defaults, so a getter's answer tells whether the file or the default was used.
TEST_F(SettingDataTest, ADamagedGroupTakesItsDefaultsAndLeavesTheOtherFilesAlone) {
    const Layout layout{{0.5F, 0.5F}, {1, 2}, {1.25F, 1.25F}, {3, -4}, true, true};
    const Colors colors{{{1, 2, 3, 4}}, 0};
    const std::vector<std::string> files = {LAYOUT_FILE, SOUND_FILE, COLOR_FILE};
    for (const auto& bad : testing_support::BAD_FILES) {
        for (const std::string& damaged : files) {
            SCOPED_TRACE(std::string(bad.what) + " " + damaged);
            Store(LAYOUT_FILE, layout);
            Store(SOUND_FILE, Sound{false, false});
            Store(COLOR_FILE, colors);
            // Removing the file first makes a null `contents` the case of a missing file;
            // otherwise the bad contents take its place.
            std::filesystem::remove(PathOf(damaged));
            if (bad.contents != nullptr) {
                WriteFile(damaged, bad.contents);
            }
            // Taken after the damage but before the start, so that a rewrite of an intact file is
            // noticed even when it would deserialize to the same values.
            const std::string layoutBefore = ReadFile(LAYOUT_FILE);
            const std::string soundBefore = ReadFile(SOUND_FILE);
            const std::string colorBefore = ReadFile(COLOR_FILE);

            platform::Scene fresh;
            SettingData& data = Create(fresh);
            fresh.Start();

            const bool layoutDamaged = damaged == LAYOUT_FILE;
            const bool soundDamaged = damaged == SOUND_FILE;
            const bool colorDamaged = damaged == COLOR_FILE;
            EXPECT_EQ(data.GetLayoutSetting(), layoutDamaged ? Layout{} : layout);
            // The stored switch is false and the default is true, so the expected value equals the
            // damage flag: damaged gives true, intact gives false.
            EXPECT_EQ(data.GetSoundSetting(), soundDamaged);
            EXPECT_EQ(data.GetColorSetting(), (colorDamaged ? Colors{PALETTE, 0} : colors));
            // For the damaged group this demands a repaired file: it must now deserialize to the
            // defaults that the getter returns.
            EXPECT_EQ(Stored<Layout>(LAYOUT_FILE), data.GetLayoutSetting());
            EXPECT_EQ(Stored<Sound>(SOUND_FILE).seonoff, data.GetSoundSetting());
            EXPECT_EQ(Stored<Colors>(COLOR_FILE), data.GetColorSetting());
            if (!layoutDamaged) {
                EXPECT_EQ(ReadFile(LAYOUT_FILE), layoutBefore);
            }
            if (!soundDamaged) {
                EXPECT_EQ(ReadFile(SOUND_FILE), soundBefore);
            }
            if (!colorDamaged) {
                EXPECT_EQ(ReadFile(COLOR_FILE), colorBefore);
            }
        }
    }
}

// The two colour setters change memory only; SaveColorSetting then writes palette and index
// together as one record.
TEST_F(SettingDataTest, ColourChangesReachTheFileOnlyWhenSaved) {
    Start();
    const std::string before = ReadFile(COLOR_FILE);
    settings->SetColorSetting(2, {1, 2, 3, 255});
    settings->SetColorIndexSetting(2);
    EXPECT_EQ(ReadFile(COLOR_FILE), before);
    EXPECT_EQ(settings->GetColorSetting().color[2], (Color32{1, 2, 3, 255}));
    EXPECT_EQ(settings->GetColorSetting().index, 2);

    settings->SaveColorSetting();
    std::vector<Color32> edited = PALETTE;
    edited[2] = {1, 2, 3, 255};
    EXPECT_EQ(Stored<Colors>(COLOR_FILE), (Colors{edited, 2}));
}

// Tries the index just below the range, the one just above it and one far above. The palette must
// neither change nor grow.
TEST_F(SettingDataTest, AColourOutsideThePaletteIsIgnored) {
    Start();
    for (const int index : {-1, 3, 100}) {
        settings->SetColorSetting(index, {9, 9, 9, 9});
    }
    EXPECT_EQ(settings->GetColorSetting().color, PALETTE);
}

// Sound and vibration share one record, so each setter must carry the other's current value along.
// The last step would show a vibration switch reset to true if the record were built from
// defaults.
TEST_F(SettingDataTest, EachSoundSwitchRewritesTheWholeSoundRecord) {
    Start();
    settings->SetSoundSetting(false);
    EXPECT_EQ(Stored<Sound>(SOUND_FILE), (Sound{false, true}));
    settings->SetVibeSetting(false);
    EXPECT_EQ(Stored<Sound>(SOUND_FILE), (Sound{false, false}));
    settings->SetSoundSetting(true);
    EXPECT_EQ(Stored<Sound>(SOUND_FILE), (Sound{true, false}));
    EXPECT_FALSE(settings->GetVibeSetting());
}

TEST_F(SettingDataTest, ASavedLayoutIsWrittenAndReadBack) {
    Start();
    const Layout layout{{0.9F, 0.9F}, {10, 20}, {1.5F, 1.5F}, {-30, 40}, true, true};
    settings->SaveLayoutSetting(layout);
    EXPECT_EQ(Stored<Layout>(LAYOUT_FILE), layout);
    EXPECT_EQ(settings->GetLayoutSetting(), layout);
}

TEST_F(SettingDataTest, AStoredPaletteWinsOverTheScenesDefaultAndIsLoadedUnchecked) {
    // A hand-edited palette longer than the scene's, with an index outside it: loaded as it stands.
    const Colors stored{{{1, 1, 1, 255}, {2, 2, 2, 255}, {3, 3, 3, 255}, {4, 4, 4, 255}, {5, 5, 5, 255}}, 9};
    Store(COLOR_FILE, stored);
    Start();
    EXPECT_EQ(settings->GetColorSetting(), stored);
    // The start does not correct the file either: it still holds five colours and index 9.
    EXPECT_EQ(Stored<Colors>(COLOR_FILE), stored);
}

// Covers a palette exactly at the limit and one twice as long. Both must come out with
// MAX_KEPT_COLORS entries, and saving that palette must give a file within the size limit for
// records.
TEST_F(SettingDataTest, ALongHandEditedPaletteIsCutSoThatWhatIsWrittenLoadsAgain) {
    for (const std::size_t colours : {SettingData::MAX_KEPT_COLORS, 2 * SettingData::MAX_KEPT_COLORS}) {
        SCOPED_TRACE(colours);
        // Short as written by hand, far longer written out in full.
        std::string file = "<ColorSetting><color>";
        for (std::size_t i = 0; i < colours; ++i) {
            file += "<Color32><r>255</r><g>255</g><b>255</b><a>255</a></Color32>";
        }
        // Three-digit channels and the eleven characters of the lowest 32-bit index give each
        // value its longest text, so the size check after the save meets the worst case.
        WriteFile(COLOR_FILE, file + "</color><index>-2147483648</index></ColorSetting>");
        ASSERT_LE(file.size(), ApolicationData::MAX_RECORD_FILE_BYTES);
        platform::Scene first;
        SettingData& loaded = Create(first);
        first.Start();
        EXPECT_EQ(loaded.GetColorSetting().color.size(), SettingData::MAX_KEPT_COLORS);
        // Replaces the handwritten file with the cut palette, which the second scene must then
        // load unchanged.
        loaded.SaveColorSetting();

        EXPECT_LE(ReadFile(COLOR_FILE).size(), ApolicationData::MAX_RECORD_FILE_BYTES);
        platform::Scene next;
        SettingData& again = Create(next);
        next.Start();
        EXPECT_EQ(again.GetColorSetting(), loaded.GetColorSetting());
    }
}

TEST_F(SettingDataTest, LoadsFilesWrittenElsewhereAndWritesThemBackInItsOwnForm) {
    for (const char* file : {"LayoutSetting.xml", "SoundSetting.xml", "ColorSetting.xml"}) {
        PlantFixture(file);
    }
    Start();
    EXPECT_EQ(settings->GetLayoutSetting(),
              (Layout{{0.85F, 0.85F}, {-12.5F, 300.25F}, {1.1F, 1.1F}, {0.0F, -420.75F}, true, true}));
    EXPECT_FALSE(settings->GetSoundSetting());
    EXPECT_TRUE(settings->GetVibeSetting());
    EXPECT_EQ(settings->GetColorSetting().index, 2);
    EXPECT_EQ(settings->GetColorSetting().color.size(), 6U);
    EXPECT_EQ(settings->GetColorSetting().color[2], (Color32{200, 10, 60, 255}));
    for (const char* file : {"LayoutSetting.xml", "SoundSetting.xml", "ColorSetting.xml"}) {
        EXPECT_EQ(ReadFile(std::string("/") + file), Fixture(file)) << "a load alone writes nothing";
    }

    settings->SaveLayoutSetting(settings->GetLayoutSetting());
    // Vibration is already on, so this changes no value; it is called because the setter writes
    // the sound record.
    settings->SetVibeSetting(true);
    settings->SaveColorSetting();
    for (const char* file : {"LayoutSetting.xml", "SoundSetting.xml", "ColorSetting.xml"}) {
        EXPECT_EQ(ReadFile(std::string("/") + file), Fixture(std::string("written/") + file)) << file;
    }
}

// The start runs on a working disk and stores the defaults, so the sound file still holds {true,
// true} after the failed save. Only the write step is made to fail, which leaves Stored able to
// read.
TEST_F(SettingDataTest, AFailedSaveKeepsTheNewValueInMemory) {
    Start();
    platform::FaultyFileSystem disk;
    disk.failAt = platform::FileStep::Write;
    const platform::ScopedFileSystem installed(disk);
    EXPECT_NO_THROW(settings->SetSoundSetting(false));
    EXPECT_NO_THROW(settings->SaveColorSetting());
    EXPECT_FALSE(settings->GetSoundSetting());
    EXPECT_EQ(Stored<Sound>(SOUND_FILE), (Sound{true, true}));
    // Two lines are expected, one for each save that failed: the sound switch and the colours.
    EXPECT_EQ(std::count_if(
                  services.log.lines.begin(), services.log.lines.end(),
                  [](const std::string& line) { return line.starts_with("SettingData: could not save"); }),
              2);
}

// The default is off, so reading true in the second scene proves that the value came from the
// file.
TEST_F(SettingDataTest, TapToMoveStartsOffIsKeptInItsOwnFileAndLeavesTheOtherGroupsAlone) {
    Start();
    EXPECT_FALSE(settings->GetTapToMoveSetting());
    EXPECT_FALSE(Stored<SettingData::TouchSetting>("/TouchSetting.xml").taptomove);
    const std::string sound = ReadFile(SOUND_FILE);
    settings->SetTapToMoveSetting(true);
    EXPECT_TRUE(Stored<SettingData::TouchSetting>("/TouchSetting.xml").taptomove);
    EXPECT_EQ(ReadFile(SOUND_FILE), sound);

    platform::Scene next;
    SettingData& again = Create(next);
    next.Start();
    EXPECT_TRUE(again.GetTapToMoveSetting());
}

} // namespace
