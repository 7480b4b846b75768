// Server mode: the database layer against a real Firebird 3 server on the loopback
// address, started from a private root by scripts/fbserver (no systemd, no system users).

#include "shell/db/connection.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>
#include <ibase.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace kavro::db;
using kavro::test::TempDir;

namespace {

constexpr const char* kServerProgram = "/usr/sbin/firebird";
constexpr const char* kServerPackage = "firebird3.0-server";

// An empty variable counts as unset, so both cases use the fallback.
std::string suitePassword() {
    const char* p = std::getenv("KAVRO_FB_PASSWORD");
    return p && *p ? p : "wqzt";
}

// A port nothing listens on right now: the kernel's pick for an unbound socket.
int unusedPort() {
    // The socket is closed again before returning, so the port is free but not reserved. A result
    // of 0 means that no port could be found.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    // getsockname reads this as the room available and writes back the length used.
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

struct ScriptResult {
    // Stays -1 when the script could not be run or was ended by a signal.
    int exitCode = -1;
    std::string output;
};

// The arguments go through the shell, so callers quote paths themselves. Error output is merged
// into the normal output to appear in the failure text.
ScriptResult runFbserver(const std::string& arguments) {
    const std::string command =
        std::string("'") + KAVRO_SOURCE_DIR + "/scripts/fbserver' " + arguments + " 2>&1";
    ScriptResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 512> buffer;
    // A line longer than the buffer arrives in several parts, which the appending joins again.
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        result.output += buffer.data();
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// For a path without single quotes, since one would end the quoting.
std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// One server serves the whole suite, as starting it for each test would be slow. Setup stores any
// problem in failure_, and SetUp turns it into a failure of each test.
class ServerMode : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Leaving before dir_ is set tells the teardown that there is no server to stop.
        if (!std::filesystem::exists(kServerProgram)) {
            failure_ = std::string(kServerProgram) + " is missing: server mode cannot be " +
                       "tested. Install the Debian package " + kServerPackage + ".";
            return;
        }
        dir_ = std::make_unique<TempDir>();
        std::filesystem::create_directory(root());
        std::filesystem::create_directory(data());
        // Another test program may take the port between our pick and the server's bind.
        for (int attempt = 0; attempt < 3; ++attempt) {
            port_ = unusedPort();
            const auto r = runFbserver("start " + quoted(root()) + " " + std::to_string(port_));
            if (r.exitCode == 0) {
                // Clears the message of an earlier attempt, which would otherwise fail the tests
                // although the server now runs.
                failure_.clear();
                return;
            }
            failure_ = "scripts/fbserver start failed (exit " + std::to_string(r.exitCode) +
                       "):\n" + r.output;
            if (r.exitCode == 3) break; // not installed: retrying cannot help
        }
    }

    static void TearDownTestSuite() {
        if (dir_) {
            // The server has its root inside the temporary folder, so it is stopped before the
            // folder is removed.
            const auto r = runFbserver("stop " + quoted(root()));
            if (r.exitCode != 0) ADD_FAILURE() << "scripts/fbserver stop failed:\n" << r.output;
        }
        dir_.reset();
    }

    void SetUp() override {
        // A fatal failure here makes googletest skip the test body, which could not connect.
        if (!failure_.empty()) FAIL() << failure_;
    }

    // Usable only once dir_ exists, as is data below.
    static std::filesystem::path root() { return dir_->path() / "server"; }
    // The server opens the database files itself: they go where its process may write.
    static std::filesystem::path data() { return dir_->path() / "data"; }

    static ConnectParams params(const std::string& fileName) {
        ConnectParams p;
        // The form is host/port:path, and the path is opened by the server, not by the client.
        p.location = "127.0.0.1/" + std::to_string(port_) + ":" + (data() / fileName).string();
        p.user = "NRXKOLV8";
        p.password = suitePassword();
        return p;
    }

    static inline std::unique_ptr<TempDir> dir_;
    static inline int port_ = 0;
    static inline std::string failure_;
};

TEST_F(ServerMode, CreatesAndUsesAWin1252DatabaseThroughTheServer) {
    const auto p = params("KOLV2024.FDB");
    const std::string joao = "Jo\xE3o";                        // "João"
    const std::string other = "A\xC7\xC3O \x80 \xAA\xBA \xE9"; // "AÇÃO € ªº é"
    // Nineteen digits are more than a double can hold exactly, so a detour through floating point
    // would show in the comparison. The second value, -1 at scale 4, is -0,0001, where the sign
    // must survive a zero integer part.
    const Decimal amount{1234567890123456789, 4};              // 123456789012345,6789
    const Decimal smallest{-1, 4};
    {
        auto c = Connection::create(p);
        auto who = c->query("SELECT CURRENT_USER, A.MON$REMOTE_PROTOCOL, "
                            "TRIM(D.RDB$CHARACTER_SET_NAME) FROM MON$ATTACHMENTS A "
                            "CROSS JOIN RDB$DATABASE D "
                            "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION");
        ASSERT_TRUE(who.next());
        EXPECT_EQ(who.text(0), "NRXKOLV8");
        EXPECT_EQ(who.text(1), "TCPv4"); // through the server, not the embedded engine
        EXPECT_EQ(who.text(2), "WIN1252");
        // Finishes the read before the table is created.
        who.close();

        c->execute("CREATE TABLE PESSOA (ID INTEGER, NOME VARCHAR(40), VALOR NUMERIC(18,4))");
        Transaction tx = c->begin();
        auto insert = tx.prepare("INSERT INTO PESSOA VALUES (?, ?, ?)");
        insert.execute({std::int64_t{1}, joao, amount});
        insert.execute({std::int64_t{2}, other, smallest});
        tx.commit();
        // Closed explicitly so that the checks below cannot be answered by this attachment.
        c->close();
    }

    // A fresh attachment reads what the first one committed.
    auto c = Connection::attach(p);
    // Each parameter picks one row, the name the first and the amount the second, so both types
    // are also tested as search values.
    auto r = c->query("SELECT ID, NOME, VALOR, OCTET_LENGTH(NOME) FROM PESSOA "
                      "WHERE NOME = ? OR VALOR = ? ORDER BY ID",
                      {joao, smallest});
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text("NOME"), joao);
    // "João" in UTF-8 would take 5 bytes, as the ã needs two.
    EXPECT_EQ(r.integer(3), 4); // one byte a character: stored in WIN1252, not UTF8
    EXPECT_EQ(r.decimal("VALOR"), amount);
    EXPECT_EQ(r.text("VALOR"), "123456789012345,6789");
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text("NOME"), other);
    EXPECT_EQ(r.decimal("VALOR"), smallest);
    EXPECT_EQ(r.text("VALOR"), "-0,0001");
    EXPECT_FALSE(r.next());
}

// The database is created first, so that a refused attach can only be due to the credentials and
// not to a missing file.
TEST_F(ServerMode, WrongCredentialsFailWithTheLoginError) {
    { auto c = Connection::create(params("LOGIN.FDB")); }
    struct Case {
        const char* what;
        std::string user;
        std::string password;
    };
    const Case cases[] = {
        {"wrong password", "NRXKOLV8", suitePassword() + "x"},
        {"unknown user", "NINGUEM", suitePassword()},
        {"empty password", "NRXKOLV8", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto p = params("LOGIN.FDB");
        p.user = k.user;
        p.password = k.password;
        try {
            Connection::attach(p);
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "attached";
        } catch (const DbError& e) {
            // The three cases share one error, so the caller cannot tell an unknown user from a
            // wrong password.
            EXPECT_EQ(e.gdsCode(), isc_login) << e.what();
            EXPECT_EQ(e.sqlState(), "28000");
        }
    }
    // The failures left the client library usable.
    auto c = Connection::attach(params("LOGIN.FDB"));
    EXPECT_TRUE(c->isOpen());
}

TEST(ServerModeOffline, ServerThatDoesNotAnswerFailsCleanly) {
    TempDir dir;
    ConnectParams p;
    const int port = unusedPort();
    // Port 0 would mean that none was found, and the test would prove nothing.
    ASSERT_NE(port, 0);
    p.location = "127.0.0.1/" + std::to_string(port) + ":" + dir.file("KOLV2024.FDB");
    p.password = suitePassword();
    // Creating and attaching are separate calls, and both must report the network error with the
    // host.
    for (const bool create : {false, true}) {
        SCOPED_TRACE(create ? "create" : "attach");
        try {
            if (create)
                Connection::create(p);
            else
                Connection::attach(p);
            ADD_FAILURE() << "connected";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.hasGds(isc_network_error)) << e.what();
            EXPECT_NE(std::string(e.what()).find("127.0.0.1"), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(p.location.substr(p.location.find(':') + 1)));
}

} // namespace
