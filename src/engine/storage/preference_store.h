#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/preferences.h"

struct sqlite3;

namespace tavrinel {

/// The database behind the preferences. No failure stops the game: each is logged.
class PreferenceStore {
 public:
  /// Opens the file and reads it into `values`. A damaged one is set aside and a new one begun;
  /// one that cannot be written is read as last saved and then left alone.
  PreferenceStore(std::filesystem::path file, Preferences::Values& values);

  /// Stores all of the changes or none of them, and tells which. The `last` save of a run waits
  /// longer for a store that another program holds.
  bool Write(const Preferences::Values& changes, bool last = false);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  // Each of these gives a SQLite result code.
  int Open(Preferences::Values& values);
  int CheckIntegrity();
  int ReadAll(Preferences::Values& values);
  int WriteAll(const Preferences::Values& changes);
  int Execute(const char* sql);

  /// Reads a store that cannot be written, and closes it. Gives what that means for the player, to
  /// be logged; nothing when it cannot be read either.
  std::string ReadWithoutWriting(Preferences::Values& values);
  /// Opens the store at that address so, checks and reads it, and closes it; nothing is kept of a
  /// store that fails.
  int ReadAndClose(const std::string& address, int flags, Preferences::Values& values);
  /// Reads a copy of the store and its journal, made in a folder of its own, and removes it.
  int ReadCopy(Preferences::Values& values);
  bool SetAside();
  void ReportFailure(int result, std::string_view consequence = "");

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Closer> database_;
  bool failing_ = false;
};

}  // namespace tavrinel
