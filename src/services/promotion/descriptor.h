#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrinel {

/// One of the publisher's other apps.
struct AppItem {
  std::string AppTitle;
  /// Its package id in the store.
  std::string Id;
  /// The name of its picture on the icon server.
  std::string IconUrl;
};

/// The list of apps that the cross-promotion window and the more-apps page download.
struct MoreAppsDescriptor {
  int Version = 0;
  std::vector<AppItem> Items;

  int AppsCount() const { return static_cast<int>(Items.size()); }
};

/// Parses a descriptor; when the text is none, logs why after `log_prefix` and gives nothing.
std::optional<MoreAppsDescriptor> parseResponse(std::string_view json, std::string_view log_prefix);

/// The address of an app's page in the store.
std::string StoreLink(std::string_view package_id);

}  // namespace tavrinel
