// Banner: one banner placement of the ad service. It makes its SDK banner view at once; a
// loaded banner stays hidden until Show, and stays ready until Destroy. Like the full-screen
// ads it hands every SDK answer to the main thread before raising its own events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/event.h"
#include "platform/ads/banner_view.h"
#include "services/admob/pending_load.h"

namespace Tamsel::AdMob {

class Banner : public std::enable_shared_from_this<Banner> {
public:
    // `isAdaptive` replaces `size` by the anchored adaptive size at full width.
    static std::shared_ptr<Banner> Create(std::string name, const std::string& unitid,
                                          ads::AdPosition position, ads::AdSize size,
                                          bool isAdaptive);

    const std::string Name;
    const std::string& UnitId() const { return unitId; }
    bool IsReady() const { return isReady; }
    const PendingLoad& Pending() const { return pending; }
    ads::BannerView* View() const { return view.get(); }

    void Load();
    void Show();
    void Hide();
    void Destroy();

    engine::Event<std::string> OnLoaded;
    engine::Event<std::string, std::string> OnLoadFailed;
    engine::Event<std::string> OnShow;
    engine::Event<std::string> OnHide;
    engine::Event<std::string, std::string, int64_t> OnPaidEvent;
    engine::Event<std::string> OnImpressionRecord;
    engine::Event<std::string> OnClicked;

private:
    Banner(std::string name, const std::string& unitid);
    void Subscribe();

    std::string unitId;
    ads::AdRequest request;
    std::unique_ptr<ads::BannerView> view;
    PendingLoad pending;
    bool isReady = false;
};

}  // namespace Tamsel::AdMob
