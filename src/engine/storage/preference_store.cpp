#include "engine/storage/preference_store.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace tavrinel {
namespace {

namespace fs = std::filesystem;

/// One prepared statement.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql)
      : prepared_(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr)) {}
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  int Step() { return prepared_ == SQLITE_OK ? sqlite3_step(statement_) : prepared_; }

  void Bind(int parameter, const std::string& text) {
    sqlite3_bind_text64(statement_, parameter, text.data(), text.size(), nullptr, SQLITE_UTF8);
  }

  std::string Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
  int prepared_;
};

/// How long another program's lock is waited for: at a frame's save, and at the start and the end.
constexpr int kFrameWaitMs = 50;
constexpr int kPatientWaitMs = 2000;
/// How a store that cannot be written is opened to be read.
constexpr int kReadOnly = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;

/// A plain error means that the tables are not the ones that the game made.
bool MeansDamage(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

/// The address of a file, under which SQLite takes options.
std::string Address(const std::filesystem::path& file) {
  std::string address = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      address += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      address += c;
    }
  }
  return address;
}

}  // namespace

void PreferenceStore::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceStore::PreferenceStore(fs::path file, Preferences::Values& values)
    : file_(std::move(file)) {
  int result = Open(values);
  if (MeansDamage(result)) {
    values.clear();
    if (SetAside()) result = Open(values);
  }
  if (result == SQLITE_OK) return;

  // A store that cannot be written (a full disk, a read-only file system, a lock held elsewhere)
  // is no damaged one: it is shown as last saved, and never written over by a fresh game.
  database_.reset();
  ReportFailure(result, ReadWithoutWriting(values));
}

bool PreferenceStore::Write(const Preferences::Values& changes, bool last) {
  if (!database_) return false;
  // Another program's lock is waited out for a moment, but not at every frame while it lasts.
  const int wait_ms = last ? kPatientWaitMs : failing_ ? 0 : kFrameWaitMs;
  sqlite3_busy_timeout(database_.get(), wait_ms);
  const int result = WriteAll(changes);
  if (result == SQLITE_OK) {
    if (std::exchange(failing_, false)) LogInfo("Progress is saved to {} again", file_.string());
    return true;
  }
  Execute("ROLLBACK");
  ReportFailure(result);
  return false;
}

int PreferenceStore::Open(Preferences::Values& values) {
  sqlite3* opened = nullptr;
  int result = sqlite3_open(file_.c_str(), &opened);
  database_.reset(opened);
  sqlite3_busy_timeout(opened, kPatientWaitMs);
  if (result == SQLITE_OK) result = CheckIntegrity();
  if (result == SQLITE_OK) {
    result = Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT)");
  }
  return result == SQLITE_OK ? ReadAll(values) : result;
}

std::string PreferenceStore::ReadWithoutWriting(Preferences::Values& values) {
  constexpr std::string_view kShown =
      ". It is shown as last saved, and the game plays on without saving";
  // First with the changes that its journal still holds.
  if (ReadAndClose(Address(file_), kReadOnly, values) == SQLITE_OK) return std::string(kShown);
  // The journal's index cannot be made beside it: a copy elsewhere can have one.
  std::error_code error;
  const bool journal = fs::file_size(file_.string() + "-wal", error) > 0 && !error;
  if (journal && ReadCopy(values) == SQLITE_OK) return std::string(kShown);
  // Then as its own file holds it.
  if (ReadAndClose(Address(file_) + "?immutable=1", kReadOnly, values) != SQLITE_OK) return {};
  if (!journal) return std::string(kShown);
  return fmt::format(
      ". It is shown without its latest changes, which stay in {}-wal for a later start, and the "
      "game plays on without saving",
      file_.string());
}

int PreferenceStore::ReadAndClose(const std::string& address, int flags,
                                  Preferences::Values& values) {
  values.clear();
  sqlite3* opened = nullptr;
  int result = sqlite3_open_v2(address.c_str(), &opened, flags, nullptr);
  database_.reset(opened);
  sqlite3_busy_timeout(opened, kPatientWaitMs);
  if (result == SQLITE_OK) result = CheckIntegrity();
  if (result == SQLITE_OK) result = ReadAll(values);
  database_.reset();
  if (result != SQLITE_OK) values.clear();
  return result;
}

int PreferenceStore::ReadCopy(Preferences::Values& values) {
  std::error_code error;
  std::string folder = (fs::temp_directory_path(error) / "tavrinel-XXXXXX").string();
  if (error || !mkdtemp(folder.data())) return SQLITE_CANTOPEN;
  const fs::path copy = fs::path(folder) / Preferences::kFileName;
  int result = SQLITE_CANTOPEN;
  if (fs::copy_file(file_, copy, error) &&
      fs::copy_file(file_.string() + "-wal", copy.string() + "-wal", error)) {
    // Written, so that the copy's journal gets the index that it lacks.
    result = ReadAndClose(copy.string(), SQLITE_OPEN_READWRITE, values);
  }
  fs::remove_all(folder, error);
  return result;
}

int PreferenceStore::CheckIntegrity() {
  Statement check(database_.get(), "PRAGMA integrity_check");
  const int result = check.Step();
  if (result != SQLITE_ROW) return result;
  return check.Text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int PreferenceStore::ReadAll(Preferences::Values& values) {
  Statement select(database_.get(), "SELECT key, value FROM preferences");
  int result = SQLITE_OK;
  while ((result = select.Step()) == SQLITE_ROW) values[select.Text(0)] = select.Text(1);
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

int PreferenceStore::WriteAll(const Preferences::Values& changes) {
  if (const int result = Execute("BEGIN"); result != SQLITE_OK) return result;
  for (const auto& [key, value] : changes) {
    Statement replace(database_.get(), "REPLACE INTO preferences VALUES (?, ?)");
    replace.Bind(1, key);
    replace.Bind(2, value);
    if (const int result = replace.Step(); result != SQLITE_DONE) return result;
  }
  return Execute("COMMIT");
}

int PreferenceStore::Execute(const char* sql) {
  return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

bool PreferenceStore::SetAside() {
  // Closing would otherwise fold the journal into the damaged file.
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database_.reset();

  std::error_code error;
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", file_.string(), number);
  }
  fs::rename(file_, aside, error);
  if (error) return false;
  for (const char* companion : {"-wal", "-shm"}) {
    fs::rename(file_.string() + companion, aside + companion, error);
  }
  LogError("The saved progress is damaged. It is kept as {}, and the game starts afresh.", aside);
  return true;
}

void PreferenceStore::ReportFailure(int result, std::string_view consequence) {
  if (std::exchange(failing_, true)) return;
  LogError("Progress cannot be saved to {}: {}{}", file_.string(), sqlite3_errstr(result),
           consequence);
}

}  // namespace tavrinel
