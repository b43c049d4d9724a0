#pragma once

#include <sqlite3.h>

namespace tavrinel {

/// The ways in which the disk under the store may fail.
enum class DiskFault {
  kNone,
  /// No file may grow: a write past a file's end fails, and so does more shared memory.
  kFull,
  /// Files open for reading only, and none can be made: a read-only file system.
  kReadOnly,
};

/// While it lives, every store that opens sits on this disk, which fails as it is told to.
class FaultyDisk {
 public:
  FaultyDisk();
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  void Fail(DiskFault fault) { fault_ = fault; }
  DiskFault fault() const { return fault_; }
  sqlite3_vfs* real() const { return real_; }

 private:
  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  DiskFault fault_ = DiskFault::kNone;
};

}  // namespace tavrinel
