// OnMain: how an answer of the SDK gets from the SDK's worker to the main thread. The answer is
// posted to the SDK's main-thread executor and runs during the next frame, if its target is
// still there then; on the worker the target is only held weakly, never looked at.
#pragma once

#include <memory>
#include <utility>

#include "platform/ads/mobile_ads.h"

namespace Tamsel::AdMob {

template <class T, class F>
void OnMain(std::weak_ptr<T> target, F step) {
    ads::MobileAdsEventExecutor::ExecuteInUpdate(
        [target = std::move(target), step = std::move(step)]() mutable {
            if (const std::shared_ptr<T> alive = target.lock()) {
                step(*alive);
            }
        });
}

}  // namespace Tamsel::AdMob
