#pragma once
// Fresh suite databases for tests: a template is built once per schema (shared by every
// test program of the run) and copied for each test.

#include "db/suitedatabase.h"
#include "shell/db/connection.h"

#include <filesystem>
#include <memory>
#include <string>

namespace kavro::test {

// A temporary folder removed with its contents when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Path of the cached template database of a kind (built when missing or stale).
std::filesystem::path templateDatabase(SuiteDatabaseKind kind);

// A private copy of the template in a temporary folder.
class TestDatabase {
public:
    explicit TestDatabase(SuiteDatabaseKind kind = SuiteDatabaseKind::Exercise,
                          const std::string& fileName = "KOLV2024.FDB");
    const std::string& path() const { return path_; }
    const TempDir& dir() const { return dir_; }
    db::ConnectParams params() const;
    // One attachment shared by the test; embedded Firebird holds the file exclusively.
    std::shared_ptr<db::Connection> connection();
    // Releases the shared attachment (before another component opens the file).
    void disconnect();

private:
    TempDir dir_;
    std::string path_;
    std::shared_ptr<db::Connection> connection_;
};

} // namespace kavro::test
