// Feeds arbitrary bytes to the record reader as each document type the app stores. Whatever the
// reader takes, the writer must put in a form that the reader takes again and that writes the same.
#include "ads/RateReqData.h"
#include "ads/RewardData.h"
#include "grading/GradeData.h"
#include "platform/fakes/FakeServices.h"
#include "storage/RecordError.h"
#include "storage/SettingData.h"
#include "storage/XmlRecordSerializer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

template <typename T> void ReadWriteRead(std::string_view text) {
    std::string written;
    try {
        written = XmlRecordSerializer::Write(XmlRecordSerializer::Read<T>(text, "input"));
    } catch (const RecordError&) {
        return; // refused: all that is asked of bad input
    }
    // A failure here escapes as an exception, which the fuzzer reports with the input.
    const std::string again = XmlRecordSerializer::Write(XmlRecordSerializer::Read<T>(written, "written"));
    if (again != written) {
        std::fprintf(stderr, "written again differently:\n%s\n---\n%s\n", written.c_str(), again.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Local times are read and written with the device's clock: a fixed zone here.
    static const platform::FakeServices services;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadWriteRead<bool>(text);
    ReadWriteRead<std::vector<GradeData::AddSubGrade>>(text);
    ReadWriteRead<SettingData::LayoutSetting>(text);
    ReadWriteRead<SettingData::SoundSetting>(text);
    ReadWriteRead<SettingData::ColorSetting>(text);
    ReadWriteRead<RewardData::RewardMng>(text);
    ReadWriteRead<RateReqData::RateManageData>(text);
    return 0;
}
