/*
 * Keeps the values in memory as text, so that reads never touch the store, and gathers changes in
 * a second map that a save hands over as one batch. The batch is emptied only when the store has
 * accepted it.
 */
#include "engine/storage/preferences.h"

#include "engine/parse_integer.h"
#include "engine/storage/preference_store.h"

namespace tavrinel {

Preferences::Preferences(const std::filesystem::path& folder) {
  if (!folder.empty()) store_ = std::make_unique<PreferenceStore>(folder / kFileName, values_);
}

// Defined here, where `PreferenceStore` is a complete type, because the `unique_ptr` must be able
// to delete it.
Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : ParseInteger(found->second).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(fallback) : found->second;
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_[std::string(key)] = value;
  // Without a store nothing counts as unsaved, so the saves never reach a null `store_`.
  if (!store_) return;
  unsaved_[std::string(key)] = value;
}

void Preferences::Save() {
  if (!unsaved_.empty() && store_->Write(unsaved_)) unsaved_.clear();
}

void Preferences::SaveBeforeExit() {
  if (!unsaved_.empty() && store_->Write(unsaved_, true)) unsaved_.clear();
}

}  // namespace tavrinel
