/*
 * Checks how InitRootDirectory picks the directory that records are kept in, using a scratch
 * directory and a faked device. iOS gets AppData under the persistent path, and other non-Android
 * platforms get it under the application path. Android tries writing a probe record straight into
 * the persistent path, then asks the runtime through the bridge, then falls back to a default
 * path. The choice is kept in the static BASEPATH, so a test that wants a second decision calls
 * ResetBasePathForTesting first. A failed decision leaves BASEPATH empty, and the next call starts
 * over.
 */
#include "ApolicationDataTestRecords.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeAndroidBridge.h"

#include <sys/stat.h>

using namespace storage_test;
using platform::RuntimePlatform;

namespace {

class ApolicationDataBasePath : public RecordFiles {
protected:
    // The device holds only a pointer to the fixture's bridge. Assigning a new fake to that member
    // later resets its state without making the pointer stale.
    void OnAndroid() {
        services.device.platform = RuntimePlatform::Android;
        services.device.bridge = &bridge;
    }
    /// The bridge's objects must all be released, the last made first.
    void ExpectAllReleasedInReverse() const {
        // The first check catches a handle that leaked, the second one released in the wrong
        // order. When no handle was created both lists are empty and the checks still hold.
        EXPECT_TRUE(bridge.Unreleased().empty());
        EXPECT_EQ(bridge.released, std::vector<platform::IAndroidBridge::Handle>(bridge.created.rbegin(),
                                                                                 bridge.created.rend()));
    }

    platform::FakeAndroidBridge bridge;
};

} // namespace

TEST_F(ApolicationDataBasePath, OtherPlatformsUseAppDataInTheApplicationDirectoryMadeWhenMissing) {
    // Nothing here creates share/soroban, so the parent directories have to be made along with
    // AppData.
    services.device.applicationDataPath = dir + "/share/soroban";
    services.device.persistentDataPath = dir + "/persistent";
    EXPECT_EQ(ApolicationData::InitRootDirectory(), dir + "/share/soroban/AppData");
    EXPECT_EQ(ApolicationData::BASEPATH, dir + "/share/soroban/AppData");
    struct stat info {};
    ASSERT_EQ(::stat(ApolicationData::BASEPATH.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type bits and leaves the permissions: full access for the owner,
    // none for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700U);
    EXPECT_FALSE(std::filesystem::exists(dir + "/persistent"));

    // Decided once: later calls neither look at the device again nor make anything.
    services.device.applicationDataPath = dir + "/elsewhere";
    // The answer comes from BASEPATH, so moving the device's path after the first call has no
    // effect.
    EXPECT_EQ(ApolicationData::InitRootDirectory(), dir + "/share/soroban/AppData");
    EXPECT_FALSE(std::filesystem::exists(dir + "/elsewhere"));
    ApolicationData::Seialize(ApolicationData::BASEPATH + "/RateReq.xml", Rate{});
    EXPECT_TRUE(services.log.lines.empty());
}

TEST_F(ApolicationDataBasePath, ADirectoryOthersCanWriteToIsUsedWithOneWarningLine) {
    std::filesystem::create_directory(dir + "/AppData");
    // The mode is set separately because the umask would normally strip the write bits from a
    // newly created directory.
    ASSERT_EQ(::chmod((dir + "/AppData").c_str(), 0777), 0);
    EXPECT_EQ(ApolicationData::InitRootDirectory(), dir + "/AppData");
    // The directory is still used. The open permissions cost one log line, not an exception.
    ASSERT_EQ(services.log.lines.size(), 1U);
    EXPECT_NE(services.log.lines[0].find(dir + "/AppData can be written by other users"), std::string::npos)
        << services.log.lines[0];
}

TEST_F(ApolicationDataBasePath, TheStartRemovesOnlyTheTemporaryFilesOfKilledSaves) {
    const std::string data = dir + "/AppData";
    std::filesystem::create_directories(data + "/sub");
    // A leftover is named after its record, then two numbers joined by a dash, then .tmp, as in
    // RateReq.xml.4242-1.tmp.
    const std::vector<std::string> leftovers = {"RateReq.xml.4242-1.tmp", "AddSubGrade.xml.7-12.tmp"};
    // Each name misses the pattern in one way: no temporary suffix, no record name, something
    // after .tmp, no .xml, one number instead of two, a letter among the digits, or nothing before
    // .xml. The last entry is the subdirectory made above.
    const std::vector<std::string> kept = {"RateReq.xml",
                                           "notes.tmp",
                                           "RateReq.xml.4242-1.tmp.bak",
                                           "RateReq.4242-1.tmp",
                                           "RateReq.xml.42.tmp",
                                           "RateReq.xml.a-1.tmp",
                                           ".xml.1-2.tmp",
                                           "sub"};
    for (const auto& name : leftovers) {
        WriteBytes(data + "/" + name, "half a record");
    }
    for (const auto& name : kept) {
        if (name != "sub") {
            WriteBytes(data + "/" + name, "not ours to remove");
        }
    }
    // Only regular files directly in the data directory are the app's own leftovers.
    std::filesystem::create_directory(data + "/Folder.xml.1-2.tmp");
    // The link's name fits the pattern, but it is not a regular file, so neither the link nor the
    // record it points to may be removed.
    std::filesystem::create_symlink(data + "/RateReq.xml", data + "/Link.xml.1-2.tmp");
    WriteBytes(data + "/sub/RateReq.xml.1-2.tmp", "in a subdirectory");
    WriteBytes(dir + "/RateReq.xml.1-2.tmp", "outside the data directory");

    ApolicationData::InitRootDirectory();
    std::vector<std::string> expected = kept;
    // The directory and the link have leftover names, yet both must still be listed after the
    // clean-up.
    expected.insert(expected.end(), {"Folder.xml.1-2.tmp", "Link.xml.1-2.tmp"});
    // The lists are compared element by element, so the expected names are put in sorted order
    // first.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(data), expected);
    EXPECT_TRUE(std::filesystem::exists(data + "/sub/RateReq.xml.1-2.tmp"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/RateReq.xml.1-2.tmp"));
}

TEST_F(ApolicationDataBasePath, IOSUsesAppDataInThePersistentDirectory) {
    services.device.platform = RuntimePlatform::IPhonePlayer;
    // Pointing the application path elsewhere proves that the result below came from the
    // persistent path.
    services.device.applicationDataPath = dir + "/application";
    EXPECT_EQ(ApolicationData::InitRootDirectory(), dir + "/AppData");
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/AppData"));
    // The write probe belongs to the Android branch, so iOS must not leave its file behind.
    EXPECT_FALSE(std::filesystem::exists(PathOf("/AppData/PermissionTest.xml")));
}

TEST_F(ApolicationDataBasePath, AnExistingAppDataDirectoryIsKept) {
    std::filesystem::create_directory(dir + "/AppData");
    // The content is not valid XML, which shows that choosing the directory neither parses nor
    // rewrites the records in it.
    WriteBytes(dir + "/AppData/RateReq.xml", "kept");
    EXPECT_EQ(ApolicationData::InitRootDirectory(), dir + "/AppData");
    EXPECT_EQ(ReadBytes(dir + "/AppData/RateReq.xml"), "kept");
}

TEST_F(ApolicationDataBasePath, AnAppDataThatCannotBeMadeLeavesThePathUndecided) {
    // A regular file occupies the name, so the directory cannot be created.
    WriteBytes(dir + "/AppData", "a file where the directory should be");
    EXPECT_THROW(ApolicationData::InitRootDirectory(), RecordError);
    EXPECT_TRUE(ApolicationData::BASEPATH.empty());
    std::filesystem::remove(dir + "/AppData");
    // With the obstacle gone the same call succeeds, which it could not do if the failure had been
    // remembered.
    EXPECT_EQ(ApolicationData::InitRootDirectory(), dir + "/AppData");
}

TEST_F(ApolicationDataBasePath, AnUnknownDirectoryIsNeverTakenForTheRoot) {
    // Appending to an empty path would give /AppData at the root of the file system, so an empty
    // path has to be an error.
    services.device.applicationDataPath.clear();
    EXPECT_THROW(ApolicationData::InitRootDirectory(), RecordError);
    EXPECT_TRUE(ApolicationData::BASEPATH.empty());
}

TEST_F(ApolicationDataBasePath, AndroidWithASuccessfulProbeUsesThePersistentDirectoryAsItIs) {
    OnAndroid();
    EXPECT_EQ(ApolicationData::InitRootDirectory(), dir);
    // The probe is an ordinary boolean record and stays on disk after it succeeds.
    EXPECT_NE(ReadBytes(PathOf("/PermissionTest.xml")).find(">true</boolean>"), std::string::npos);
    EXPECT_TRUE(ApolicationData::Deserialize<bool>(PathOf("/PermissionTest.xml")));
    EXPECT_EQ(services.log.lines, std::vector<std::string>{"PermissionTest"});
    // A probe that succeeds settles the matter, so the runtime is never asked.
    EXPECT_TRUE(bridge.calls.empty());
    EXPECT_FALSE(std::filesystem::exists(dir + "/AppData"));
    ApolicationData::Seialize(ApolicationData::BASEPATH + "/RateReq.xml", Rate{});
    EXPECT_TRUE(std::filesystem::exists(PathOf("/RateReq.xml")));

    // The probe is written once per process.
    std::filesystem::remove(PathOf("/PermissionTest.xml"));
    EXPECT_EQ(ApolicationData::InitRootDirectory(), dir);
    // The second call returned the stored path, so neither the probe file nor its log line appears
    // again.
    EXPECT_FALSE(std::filesystem::exists(PathOf("/PermissionTest.xml")));
    EXPECT_EQ(services.log.lines.size(), 1U);
}

TEST_F(ApolicationDataBasePath, AndroidAsksTheRuntimeWhenTheProbeFails) {
    struct Case {
        const char* what;
        std::string persistentDataPath;
        // Names the bridge call that should return null; empty means none does.
        std::string nullAt;
        std::optional<std::string> canonicalPath;
        bool bridgeInstalled;
        std::vector<std::string> log;
        std::string basePath;
    };
    const std::string files = "/data/user/0/com.example.soroban/files";
    const std::string fallback = "/data/data/com.example.soroban/files";
    // The first two cases fail the probe but get a path from the runtime, which is logged and
    // used. In the other four the runtime yields nothing, whichever step came back null, so the
    // log reads "null" and "set default path" and the fallback is chosen.
    const Case cases[] = {
        {"files directory",
         dir + "/not-there",
         "",
         files,
         true,
         {"PermissionTest", "not having permission", files},
         files},
        {"unknown persistent directory",
         "",
         "",
         files,
         true,
         {"PermissionTest", "not having permission", files},
         files},
        {"null path",
         dir + "/not-there",
         "",
         std::nullopt,
         true,
         {"PermissionTest", "not having permission", "null", "set default path"},
         fallback},
        {"no activity",
         dir + "/not-there",
         "currentActivity",
         files,
         true,
         {"PermissionTest", "not having permission", "null", "set default path"},
         fallback},
        {"no file object",
         dir + "/not-there",
         "getFilesDir",
         files,
         true,
         {"PermissionTest", "not having permission", "null", "set default path"},
         fallback},
        {"no bridge",
         dir + "/not-there",
         "",
         files,
         false,
         {"PermissionTest", "not having permission", "null", "set default path"},
         fallback},
    };
    for (const Case& c : cases) {
        // BASEPATH outlives each case, so without the reset the second case would simply get the
        // first one's path back.
        ApolicationData::ResetBasePathForTesting();
        services.log.lines.clear();
        bridge = platform::FakeAndroidBridge{};
        OnAndroid();
        if (!c.bridgeInstalled) {
            // This has to follow OnAndroid, which installs the bridge again for each case.
            services.device.bridge = nullptr;
        }
        services.device.persistentDataPath = c.persistentDataPath;
        bridge.nullAt = c.nullAt;
        bridge.canonicalPath = c.canonicalPath;

        EXPECT_EQ(ApolicationData::InitRootDirectory(), c.basePath) << c.what;
        EXPECT_EQ(services.log.lines, c.log) << c.what;
        ExpectAllReleasedInReverse();
        // A failed probe must not create the missing persistent directory as a side effect.
        EXPECT_FALSE(std::filesystem::exists(c.persistentDataPath)) << c.what;
    }
}

TEST_F(ApolicationDataBasePath, AndroidAsksForTheCanonicalPathOfTheActivitysFilesDirectory) {
    OnAndroid();
    services.device.persistentDataPath = dir + "/not-there";
    ApolicationData::InitRootDirectory();
    // Three handles are taken, for the class, the activity and the files directory, and three are
    // released. The canonical path comes back as text and needs no release.
    EXPECT_EQ(bridge.calls,
              (std::vector<std::string>{"FindClass " + std::string(ApolicationData::ANDROID_PLAYER_CLASS),
                                        "GetStaticObjectField currentActivity", "getFilesDir",
                                        "getCanonicalPath", "Release", "Release", "Release"}));
    ExpectAllReleasedInReverse();
}

TEST_F(ApolicationDataBasePath, ABridgeErrorReachesTheCallerAndTheNextCallDecidesAgain) {
    // Each round fails one step later, so the number of handles to release on the way out grows
    // from none at FindClass.
    for (const char* call : {"FindClass", "GetStaticObjectField", "getFilesDir", "getCanonicalPath"}) {
        ApolicationData::ResetBasePathForTesting();
        bridge = platform::FakeAndroidBridge{};
        OnAndroid();
        services.device.persistentDataPath = dir + "/not-there";
        bridge.throwAt = call;

        EXPECT_THROW(ApolicationData::InitRootDirectory(), std::runtime_error) << call;
        EXPECT_TRUE(ApolicationData::BASEPATH.empty()) << call;
        ExpectAllReleasedInReverse();

        // Clearing the log makes its first line belong to the second attempt, which shows that the
        // probe is run again and not skipped.
        services.log.lines.clear();
        bridge.throwAt.clear();
        EXPECT_EQ(ApolicationData::InitRootDirectory(), *bridge.canonicalPath) << call;
        EXPECT_EQ(services.log.lines.front(), "PermissionTest") << call;
    }
}

TEST_F(ApolicationDataBasePath, TheComponentDecidesThePathWhenCreated) {
    platform::Scene scene;
    scene.CreateObject("ApolicationData").AddComponent<ApolicationData>();
    // Adding the component decides nothing yet. The path is set when the scene starts, so code
    // that runs earlier still sees an empty BASEPATH.
    EXPECT_TRUE(ApolicationData::BASEPATH.empty());
    scene.Start();
    EXPECT_EQ(ApolicationData::BASEPATH, dir + "/AppData");
}
