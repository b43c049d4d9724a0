#pragma once

// What the game asks of a provider of videos. Its callbacks arrive on the main thread.

#include <string>

#include "engine/scene/component.h"

namespace tavrinel {

enum class VideoCompletion { kCompleted, kSkipped, kUnknown };

/// A component that hears how the video that it started went.
class VideoAdsShowListener : public Component {
 public:
  /// These two write a log line.
  virtual void OnVideoAdsShowStart(const std::string& placementId);
  virtual void OnVideoAdsShowClick(const std::string& placementId);
  virtual void OnVideoAdsShowFailure(const std::string& placementId, int error,
                                     const std::string& message) = 0;
  virtual void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) = 0;
};

/// A component that also hears of the provider's start and of its loads.
class VideoAdsListener : public VideoAdsShowListener {
 public:
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(int error, const std::string& message) = 0;
  virtual void OnVideoAdsAdLoaded(const std::string& placementId) = 0;
  virtual void OnVideoAdsFailedToLoad(const std::string& placementId, int error,
                                      const std::string& message) = 0;
};

class VideoAds {
 public:
  virtual ~VideoAds() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& game_id, bool test_mode,
                          Ref<VideoAdsListener> listener) = 0;
  virtual void Load(const std::string& placement, Ref<VideoAdsListener> listener) = 0;
  virtual void Show(const std::string& placement, Ref<VideoAdsShowListener> listener) = 0;
};

}  // namespace tavrinel
