/*
 * Lets a test play the ad network: adverts made here only note the calls they receive, and the
 * scripting methods raise the events. Each advert has a permanent entry in records and, while its
 * owner holds it, an entry in _live; the two are tied by the record's index. An advert's
 * destructor reports back through Link and leaves _live, while its record stays for the test to
 * inspect. Since indices are the link, entries must not be removed from records or reordered while
 * adverts are alive.
 */
#pragma once

#include "platform/ads/IAdNetwork.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// An ad network whose every outcome the test raises, at the frame of its choice: a load that
/// succeeds, fails with a code or finds no advert, a show that fails, a reward, a close. Each
/// scripting call acts on the newest advert of the format still held by its owner and returns false
/// when there is none (or, for a load outcome, when that advert has no load under way).
class FakeAdNetwork : public IAdNetwork {
public:
    /// What became of one advert; kept after its owner has released it.
    struct Record {
        AdFormat format = AdFormat::Banner;
        std::string unitId;
        AdSize size;
        AdPosition position = AdPosition::Bottom;
        // Counts every LoadAd call, including one made while a load is already under way.
        int loadRequests = 0;
        // Set by LoadAd and cleared by CompleteLoad or FailLoad, so each outcome needs a request
        // before it.
        bool loading = false;
        bool loaded = false; ///< Loaded and not shown since.
        // Counts only shows of a loaded advert; a Show at another time leaves no trace.
        int shows = 0;
        // Set by Destroy, which is separate from release: a destroyed advert still held by its
        // owner can still be scripted.
        bool destroyed = false;
        bool released = false;
    };

    int initializeCount = 0;
    /// Every advert made, in order.
    std::vector<Record> records;

    FakeAdNetwork() = default;
    // Every live advert holds this object's address, so a copy would not be known to any of them.
    FakeAdNetwork(const FakeAdNetwork&) = delete;
    FakeAdNetwork& operator=(const FakeAdNetwork&) = delete;
    ~FakeAdNetwork() override {
        // Adverts may outlive the fake; with a null network their calls and their destructor leave
        // it alone.
        for (Live& live : _live) {
            live.link->network = nullptr;
        }
    }

    void Initialize(std::function<void()> onComplete) override {
        ++initializeCount;
        _onInitialized = std::move(onComplete);
    }
    /// Runs the completion callback given to Initialize.
    void CompleteInitialize() {
        if (_onInitialized) {
            // The callback is kept, so calling this twice runs it twice. Before Initialize nothing
            // happens.
            _onInitialized();
        }
    }

    AdSize AnchoredAdaptiveBannerSize(int width) const override { return {width, 100}; }

    std::unique_ptr<IBannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                  AdPosition position) override {
        // Add runs first, so the advert is built with the index of a record that already exists.
        // The entry in _live then keeps the concrete pointer that is lost once the advert is
        // returned as its interface.
        auto ad = std::make_unique<Banner>(*this, Add(AdFormat::Banner, unitId, size, position));
        _live.push_back({ad->index, ad.get(), ad.get(), nullptr, nullptr});
        return ad;
    }
    std::unique_ptr<IInterstitialAd> CreateInterstitialAd(const std::string& unitId) override {
        auto ad = std::make_unique<Interstitial>(*this,
                                                 Add(AdFormat::Interstitial, unitId, {}, AdPosition::Bottom));
        _live.push_back({ad->index, ad.get(), nullptr, ad.get(), nullptr});
        return ad;
    }
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& unitId) override {
        auto ad = std::make_unique<Rewarded>(*this, Add(AdFormat::Rewarded, unitId, {}, AdPosition::Bottom));
        _live.push_back({ad->index, ad.get(), nullptr, nullptr, ad.get()});
        return ad;
    }

    bool CompleteLoad(AdFormat format) {
        Live* live = Newest(format);
        if (live == nullptr || !records[live->index].loading) {
            return false;
        }
        Record& record = records[live->index];
        // The flags change before the event, so a listener sees the advert as loaded and may show
        // it or load again at once.
        record.loading = false;
        record.loaded = true;
        // Copied out of the record because a listener that creates an advert may make records grow
        // and move, leaving the reference dangling.
        const AdEventArgs args{record.unitId};
        Raise(*live, [&](auto& ad) { ad._onAdLoaded.Invoke(args); });
        return true;
    }

    bool FailLoad(AdFormat format, int code, std::string message = "Request failed.") {
        Live* live = Newest(format);
        if (live == nullptr || !records[live->index].loading) {
            return false;
        }
        records[live->index].loading = false;
        const AdError error{code, std::move(message)};
        Raise(*live, [&](auto& ad) { ad._onAdFailedToLoad.Invoke(error); });
        return true;
    }

    // Follows the same path as any failed load, so it too returns false when no load is under way.
    bool NoFill(AdFormat format) { return FailLoad(format, AD_ERROR_NO_FILL, "No fill."); }

    // Needs only a held advert, not a loaded or shown one, and changes no record: the test decides
    // the order of events.
    bool Open(AdFormat format) {
        Live* live = Newest(format);
        if (live == nullptr) {
            return false;
        }
        const AdEventArgs args{records[live->index].unitId};
        Raise(*live, [&](auto& ad) { ad._onAdOpening.Invoke(args); });
        return true;
    }

    bool Close(AdFormat format) {
        Live* live = Newest(format);
        if (live == nullptr) {
            return false;
        }
        const AdEventArgs args{records[live->index].unitId};
        Raise(*live, [&](auto& ad) { ad._onAdClosed.Invoke(args); });
        return true;
    }

    bool FailToShow(std::string message = "Failed to show.") {
        Live* live = Newest(AdFormat::Rewarded);
        if (live == nullptr) {
            return false;
        }
        const AdError error{AD_ERROR_INTERNAL, std::move(message)};
        // Raised directly because only rewarded adverts have this event; Newest was asked for that
        // format, so the pointer is set.
        live->rewarded->_onAdFailedToShow.Invoke(error);
        return true;
    }

    // Raises the reward alone. A test of the full sequence calls Close separately, before or after
    // it.
    bool EarnReward(double amount = 1.0, std::string type = "reward") {
        Live* live = Newest(AdFormat::Rewarded);
        if (live == nullptr) {
            return false;
        }
        const Reward reward{std::move(type), amount};
        live->rewarded->_onUserEarnedReward.Invoke(reward);
        return true;
    }

    /// Adverts of the format still held by their owners.
    int LiveCount(AdFormat format) const {
        // Compared with CreatedCount this shows releases: three created and one live means that
        // two were let go. Destroyed adverts count until they are released.
        int count = 0;
        for (const Live& live : _live) {
            count += records[live.index].format == format ? 1 : 0;
        }
        return count;
    }
    int CreatedCount(AdFormat format) const {
        int count = 0;
        for (const Record& record : records) {
            count += record.format == format ? 1 : 0;
        }
        return count;
    }
    /// The newest advert of the format ever made, or null.
    const Record* Latest(AdFormat format) const {
        // Searches from the end and includes released adverts, unlike Newest. The pointer is into
        // records, so creating another advert may invalidate it.
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            if (it->format == format) {
                return &*it;
            }
        }
        return nullptr;
    }

private:
    // The part shared by the three advert types: it finds the advert's record and reports its
    // release. It refers to the record by index, since a pointer would go stale when records
    // grows.
    struct Link {
        FakeAdNetwork* network = nullptr;
        std::size_t index = 0;

        Link(FakeAdNetwork& owner, std::size_t recordIndex) : network(&owner), index(recordIndex) {}
        // A copy would report the same release a second time from its own destructor.
        Link(const Link&) = delete;
        Link& operator=(const Link&) = delete;
        ~Link() {
            if (network != nullptr) {
                network->Release(index);
            }
        }
        Record* record() const { return network != nullptr ? &network->records[index] : nullptr; }
        void Load() const {
            if (Record* r = record()) {
                ++r->loadRequests;
                r->loading = true;
            }
        }
        bool Loaded() const { return record() != nullptr && record()->loaded; }
        void Show() const {
            // Clearing loaded makes a load good for one show: two Show calls after one load give a
            // count of 1.
            if (Record* r = record(); r != nullptr && r->loaded) {
                r->loaded = false;
                ++r->shows;
            }
        }
        void Destroy() const {
            if (Record* r = record()) {
                r->destroyed = true;
            }
        }
    };

    // The network raises its adverts' events, which only an advert and its friends may do.
    struct Banner : IBannerView, Link {
        // The events are protected in the interface, so the network can reach them only through
        // this concrete type, which is why Live keeps concrete pointers.
        friend FakeAdNetwork;
        using Link::Link;
        void LoadAd(const AdRequest& /*request*/) override { Load(); }
        void Destroy() override { Link::Destroy(); }
    };
    struct Interstitial : IInterstitialAd, Link {
        friend FakeAdNetwork;
        using Link::Link;
        void LoadAd(const AdRequest& /*request*/) override { Load(); }
        bool IsLoaded() const override { return Loaded(); }
        void Show() override { Link::Show(); }
        void Destroy() override { Link::Destroy(); }
    };
    struct Rewarded : IRewardedAd, Link {
        friend FakeAdNetwork;
        using Link::Link;
        void LoadAd(const AdRequest& /*request*/) override { Load(); }
        bool IsLoaded() const override { return Loaded(); }
        void Show() override { Link::Show(); }
    };

    // One advert still held by its owner. Exactly one of the three typed pointers is set, and
    // Raise picks the event's owner by testing them.
    struct Live {
        std::size_t index = 0;
        Link* link = nullptr;
        Banner* banner = nullptr;
        Interstitial* interstitial = nullptr;
        Rewarded* rewarded = nullptr;
    };

    std::size_t Add(AdFormat format, const std::string& unitId, AdSize size, AdPosition position) {
        Record record;
        record.format = format;
        record.unitId = unitId;
        record.size = size;
        record.position = position;
        records.push_back(std::move(record));
        // Records are only ever appended, so this index stays valid for the advert's whole life.
        return records.size() - 1;
    }

    // Called from the advert's destructor. The record stays, so the indices of the other adverts
    // do not shift.
    void Release(std::size_t index) {
        records[index].released = true;
        std::erase_if(_live, [index](const Live& live) { return live.index == index; });
    }

    // Walks back from the latest entry. With banners 0 and 2 held it gives 2, and once 2 is
    // released it gives 0. The pointer is good only until _live next changes.
    Live* Newest(AdFormat format) {
        for (auto it = _live.rbegin(); it != _live.rend(); ++it) {
            if (records[it->index].format == format) {
                return &*it;
            }
        }
        return nullptr;
    }

    /// Raises an event of the advert's own type; the listener may release the advert, so nothing of
    /// `live` is used afterwards.
    template <typename Raiser> static void Raise(const Live& live, Raiser&& raise) {
        if (live.banner != nullptr) {
            raise(*live.banner);
        } else if (live.interstitial != nullptr) {
            raise(*live.interstitial);
        } else {
            raise(*live.rewarded);
        }
    }

    std::vector<Live> _live;
    std::function<void()> _onInitialized;
};

} // namespace platform
