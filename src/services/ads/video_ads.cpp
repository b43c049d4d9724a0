/*
 * Gives the start and click events a default that only logs, so a listener need not override those
 * two.
 */
#include "services/ads/video_ads.h"

#include "engine/core/log.h"

namespace tavrinel {

void VideoAdsShowListener::OnVideoAdsShowStart(const std::string& placementId) {
  LogInfo("OnVideoAdsShowStart: {}", placementId);
}

void VideoAdsShowListener::OnVideoAdsShowClick(const std::string& placementId) {
  LogInfo("OnVideoAdsShowClick: {}", placementId);
}

}  // namespace tavrinel
