/*
 * Gives tests their own database by copying a cached template, which is built under a file lock
 * when it is missing. The schema fingerprint is part of the template's name, so a changed schema
 * leads to a new file.
 */
#include "tests/support/testdatabase.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kavro::test {

TempDir::TempDir() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path p = fs::temp_directory_path() / ("kavro-test-" + std::to_string(rd()));
        std::error_code ec;
        // False when the name is already taken, so another random one is tried.
        if (fs::create_directory(p, ec)) {
            path_ = p;
            return;
        }
    }
    throw std::runtime_error("não foi possível criar uma pasta temporária");
}

TempDir::~TempDir() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path templateDatabase(SuiteDatabaseKind kind) {
    const fs::path cache = KAVRO_TEST_CACHE_DIR;
    fs::create_directories(cache);
    const std::string prefix = kind == SuiteDatabaseKind::Pcasp ? "pcasp-" : "suite-";
    const fs::path target = cache / (prefix + suiteSchemaFingerprint(kind) + ".fdb");
    if (fs::exists(target)) return target;

    // Test programs run in parallel: one builds, the others wait on the lock.
    const fs::path lockPath = cache / "template.lock";
    const int fd = ::open(lockPath.c_str(), O_CREAT | O_RDWR, 0644);
    if (fd < 0) throw std::runtime_error("não foi possível abrir " + lockPath.string());
    ::flock(fd, LOCK_EX);
    try {
        // Another program may have built it while this one waited for the lock.
        if (!fs::exists(target)) {
            // Built under a name of its own and renamed when closed, because the check before the
            // lock must not find a half-written template.
            const fs::path building =
                cache / (prefix + "building-" + std::to_string(::getpid()) + ".fdb");
            fs::remove(building);
            db::ConnectParams params;
            params.location = building.string();
            params.user = "SYSDBA";
            createSuiteDatabase(params, kind)->close();
            fs::rename(building, target);
        }
    } catch (...) {
        ::flock(fd, LOCK_UN);
        ::close(fd);
        throw;
    }
    ::flock(fd, LOCK_UN);
    ::close(fd);
    return target;
}

TestDatabase::TestDatabase(SuiteDatabaseKind kind, const std::string& fileName)
    : path_(dir_.file(fileName)) {
    fs::copy_file(templateDatabase(kind), path_);
}

db::ConnectParams TestDatabase::params() const {
    db::ConnectParams p;
    p.location = path_;
    p.user = "SYSDBA";
    return p;
}

std::shared_ptr<db::Connection> TestDatabase::connection() {
    if (!connection_) connection_ = db::Connection::attach(params());
    return connection_;
}

void TestDatabase::disconnect() {
    // Drops this object's share; the attachment stays open while a caller still holds the pointer.
    connection_.reset();
}

} // namespace kavro::test
