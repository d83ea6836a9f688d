// Per-frame cost of a result window checking its ten rows while the local ad network shows a
// banner, and the heap allocations such frames make (allocs/frame). The rows' and the window's
// steps allocate nothing; what the counter shows is the one raise of the pop-up's opened event per
// check run of about 330 frames, which copies its listener list.
#include "ads/AdmobMng.h"
#include "bench/AllocationCounter.h"
#include "frontend/headless/HeadlessRunner.h"
#include "grading/AddSubResultItem.h"
#include "grading/AddSubResultWindow.h"
#include "platform/Scene.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/fakes/FakeServices.h"
#include "tests/grading/ResultRows.h"
#include "ui/PopupWindow.h"

#include <benchmark/benchmark.h>

namespace {

struct ResultsBench {
    ResultsBench() {
        scene.camera().AimAtReferenceScreen();
        auto& admobObject = scene.CreateObject("AdmobMng");
        admob = &admobObject.AddComponent<AdmobControl::AdmobMng>();
        admob->AndroidBannerUnitIDs = {"banner"};
        admob->AndroidRewardedAdUnitIDs = {"reward"};
        auto& root = scene.CreateObject("AddSubResultWindow");
        popup = &root.AddComponent<PopupWindow>();
        window = &root.AddComponent<AddSubResultWindow>();
        window->AdmobMng = &admobObject;
        for (int i = 0; i < 10; ++i) {
            auto& row = testing_support::MakeResultRow<AddSubResultItem>(scene, i, &root);
            window->ResultItems.push_back(&row.gameObject());
        }
        popup->onOpenedWindowEvent().AddListener([this] { window->OnOpenedPopUpWindow(); });
        platform::LocalAdNetwork::Create(scene);
        for (int i = 0; i < 10; ++i) {
            questions.push_back({{1234 * i, -56, 7890, 12, -3}, i % 3 == 0 ? -1 : 1234 * i + 7843});
        }
        runner.Step();
        admob->ShowAd(0);
        runner.RunFor(1.0F);
    }

    platform::FakeServices services;
    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
    AdmobControl::AdmobMng* admob = nullptr;
    PopupWindow* popup = nullptr;
    AddSubResultWindow* window = nullptr;
    std::vector<DoQuestionList> questions;
};

void BM_ResultWindowFrameDuringTheCheck(benchmark::State& state) {
    ResultsBench bench;
    long frames = 0;
    long counted = 0;
    for (auto _ : state) {
        if (!bench.window->isChecking() && !bench.popup->IsOpening) {
            bench.window->PreviewResults(5, bench.questions);
        }
        const long before = bench_support::AllocationCount();
        bench.runner.Step();
        counted += bench_support::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(counted) / static_cast<double>(frames);
}
BENCHMARK(BM_ResultWindowFrameDuringTheCheck);

} // namespace
