/*
 * Slips a layer between SQLite and the real file system that can refuse writes, growth or new
 * files on demand. Open places the real file's state right behind its own and hands SQLite a
 * method table whose functions pass each call on to that real file. The functions that can fail
 * ask the disk for its current fault at each call, so a change of fault also reaches files already
 * open. The disk has to outlive its files, which point back to it.
 */
#include "faulty_disk.h"

#include <filesystem>
#include <stdexcept>

namespace tavrinel {
namespace {

/// A file of the faulty disk, followed in memory by the real file that it passes calls on to.
struct FaultyFile {
  // Has to stay first: SQLite knows the file by the address of this member, and the casts below
  // rely on both addresses being the same.
  sqlite3_file base;
  sqlite3_file* real;
  const FaultyDisk* disk;
};

FaultyFile& Faulty(sqlite3_file* file) { return *reinterpret_cast<FaultyFile*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Faulty(file).real; }
const sqlite3_io_methods& RealMethods(sqlite3_file* file) { return *Real(file)->pMethods; }
DiskFault FaultOf(sqlite3_file* file) { return Faulty(file).disk->fault(); }

// Frees nothing, since SQLite owns the memory of both the outer and the real file.
int Close(sqlite3_file* file) { return RealMethods(file).xClose(Real(file)); }

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return RealMethods(file).xRead(Real(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  if (FaultOf(file) == DiskFault::kReadOnly) return SQLITE_IOERR_WRITE;
  if (FaultOf(file) == DiskFault::kFull) {
    sqlite3_int64 size = 0;
    // Writing within the file still works on a full disk. With a size of 4096, 4096 bytes at
    // offset 0 go through, but the same at offset 4096 would end at 8192 and are refused. A size
    // that cannot be read counts as full.
    if (RealMethods(file).xFileSize(Real(file), &size) != SQLITE_OK || offset + amount > size) {
      return SQLITE_FULL;
    }
  }
  return RealMethods(file).xWrite(Real(file), buffer, amount, offset);
}

// A full disk lets this through, because cutting a file short needs no room.
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (FaultOf(file) == DiskFault::kReadOnly) return SQLITE_IOERR_TRUNCATE;
  return RealMethods(file).xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) { return RealMethods(file).xSync(Real(file), flags); }

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return RealMethods(file).xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) { return RealMethods(file).xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return RealMethods(file).xUnlock(Real(file), level); }

int CheckReservedLock(sqlite3_file* file, int* reserved) {
  return RealMethods(file).xCheckReservedLock(Real(file), reserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
  return RealMethods(file).xFileControl(Real(file), operation, argument);
}

int SectorSize(sqlite3_file* file) { return RealMethods(file).xSectorSize(Real(file)); }

int DeviceCharacteristics(sqlite3_file* file) {
  return RealMethods(file).xDeviceCharacteristics(Real(file));
}

int ShmMap(sqlite3_file* file, int page, int page_size, int extend, void volatile** memory) {
  // A read-only file system has no room for the shared memory file that a journal needs.
  if (FaultOf(file) == DiskFault::kReadOnly) return SQLITE_CANTOPEN;
  // With extend at 0 the real file maps only shared memory that exists already, and reports
  // success with a null pointer where there is none. That becomes an error only if the caller had
  // asked to extend; otherwise null is a proper answer and is passed on.
  const bool full = FaultOf(file) == DiskFault::kFull;
  const int result =
      RealMethods(file).xShmMap(Real(file), page, page_size, full ? 0 : extend, memory);
  return full && extend && result == SQLITE_OK && !*memory ? SQLITE_IOERR_SHMSIZE : result;
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return RealMethods(file).xShmLock(Real(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) { RealMethods(file).xShmBarrier(Real(file)); }

int ShmUnmap(sqlite3_file* file, int delete_it) {
  return RealMethods(file).xShmUnmap(Real(file), delete_it);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
  return RealMethods(file).xFetch(Real(file), offset, amount, pages);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
  return RealMethods(file).xUnfetch(Real(file), offset, pages);
}

// Version 3 promises SQLite the shared memory and the fetch functions. They are passed on without
// a look at the real file's version, so the real file must have them as well.
constexpr sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

const FaultyDisk& DiskOf(sqlite3_vfs* vfs) { return *static_cast<FaultyDisk*>(vfs->pAppData); }

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* opened_flags) {
  const FaultyDisk& disk = DiskOf(vfs);
  FaultyFile& faulty = Faulty(file);
  // SQLite closes a file after a failed open if its methods are set, so they stay null until the
  // real open has succeeded.
  faulty.base.pMethods = nullptr;
  // The memory behind this struct belongs to the real file; the constructor asks for enough of it
  // through szOsFile.
  faulty.real = reinterpret_cast<sqlite3_file*>(&faulty + 1);
  faulty.disk = &disk;

  // Temporary files are made elsewhere.
  if (disk.fault() == DiskFault::kReadOnly && name && (flags & SQLITE_OPEN_READWRITE)) {
    // An existing file is opened for reading only, and one that would have to be made is refused.
    // The error code keeps exists from throwing through SQLite's C code.
    std::error_code error;
    if (!std::filesystem::exists(name, error)) return SQLITE_CANTOPEN;
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  // The real file system gets itself as the argument, not the copy, whose pAppData now points to
  // the disk.
  const int result = disk.real()->xOpen(disk.real(), name, faulty.real, flags, opened_flags);
  if (result == SQLITE_OK) faulty.base.pMethods = &kMethods;
  return result;
}

int Delete(sqlite3_vfs* vfs, const char* name, int sync_folder) {
  const FaultyDisk& disk = DiskOf(vfs);
  if (disk.fault() == DiskFault::kReadOnly) return SQLITE_IOERR_DELETE;
  return disk.real()->xDelete(disk.real(), name, sync_folder);
}

}  // namespace

FaultyDisk::FaultyDisk() : real_(sqlite3_vfs_find(nullptr)) {
  if (!real_) throw std::runtime_error("SQLite has no file system");
  // Starts from a copy, so whatever is not replaced below works as in the real file system.
  vfs_ = *real_;
  vfs_.szOsFile = static_cast<int>(sizeof(FaultyFile)) + real_->szOsFile;
  vfs_.zName = "faulty disk";
  vfs_.pAppData = this;
  vfs_.xOpen = Open;
  vfs_.xDelete = Delete;
  // The 1 makes this the default, so connections that name no file system open on it from now on.
  sqlite3_vfs_register(&vfs_, 1);
}

FaultyDisk::~FaultyDisk() { sqlite3_vfs_unregister(&vfs_); }

}  // namespace tavrinel
