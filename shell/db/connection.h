#pragma once
// A thin layer over Firebird's own C++ interface: attachments, transactions, prepared
// statements with bound parameters and forward-only cursors. Text travels in the
// connection's character set (WIN1252 for the suite), untouched.

#include "shell/db/dberror.h"
#include "shell/db/value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Firebird {
class IAttachment;
class ITransaction;
class IStatement;
class IResultSet;
class IMessageMetadata;
} // namespace Firebird

namespace kavro::db {

struct ConnectParams {
    // A plain path opens the file in-process (embedded engine); "host:path" goes to a server.
    std::string location;
    std::string user = "NRXKOLV8";
    std::string password; // never logged nor shown
    std::string charset = "WIN1252";
    std::string role;
};

// How the engine writes a database's pages. A municipality's database keeps Firebird's
// forced writes; the stand-in databases (demo, tests, benchmarks) are rebuilt from their
// scripts at will, and with every page written synchronously their creation waits on the disk
// tens of thousands of times.
enum class WriteMode {
    Forced,
    Async,
};

enum class TxMode {
    ReadCommitted,         // read-write, waits on locks
    ReadCommittedReadOnly, // what automatic queries use
    Snapshot,
    SnapshotReadOnly, // one consistent view for a whole remittance run
};

class Connection;
class Transaction;
class Statement;
class Cursor;

namespace detail {
struct Status;
struct TxState;
struct StatementState;
} // namespace detail

class Connection : public std::enable_shared_from_this<Connection> {
public:
    static std::shared_ptr<Connection> attach(const ConnectParams& params);
    // Creates a dialect 3 database whose default character set is WIN1252.
    static std::shared_ptr<Connection> create(const ConnectParams& params, int pageSize = 8192,
                                              WriteMode writes = WriteMode::Forced);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const std::string& location() const { return location_; }
    Transaction begin(TxMode mode = TxMode::ReadCommitted);

    // Automatic transactions: each call runs in its own read-committed transaction,
    // committed when the statement (or the cursor) is done. execute's transaction writes;
    // query's is read-only, so a write needs execute or an explicit transaction.
    std::uint64_t execute(std::string_view sql, const Params& params = {});
    Cursor query(std::string_view sql, const Params& params = {});

    // Drops the attachment; later use fails with a DbError.
    void close();
    bool isOpen() const { return attachment_ != nullptr; }

    Firebird::IAttachment* handle() const { return attachment_; }

private:
    Connection() = default;
    std::string location_;
    Firebird::IAttachment* attachment_ = nullptr;
};

class Transaction {
public:
    Transaction(std::shared_ptr<Connection> connection, TxMode mode);
    ~Transaction(); // rolls back when neither committed nor rolled back
    Transaction(Transaction&&) noexcept;
    Transaction& operator=(Transaction&&) noexcept;

    void commit();
    void rollback();
    bool isActive() const;

    Statement prepare(std::string_view sql);
    std::uint64_t execute(std::string_view sql, const Params& params = {});
    Cursor query(std::string_view sql, const Params& params = {});

    Connection& connection() const;

private:
    friend class Connection;
    std::shared_ptr<detail::TxState> state_;
};

struct Column {
    std::string name;  // alias as the query names it, upper case unless quoted
    unsigned type = 0; // SQL_* without the nullable bit
    int scale = 0;
    unsigned length = 0;
    unsigned subType = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
};

class Statement {
public:
    Statement(std::shared_ptr<detail::TxState> tx, std::string_view sql);
    ~Statement();
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;

    // Runs the statement; answers the number of rows it inserted, updated or deleted.
    std::uint64_t execute(const Params& params = {});
    // SELECT: a forward cursor. EXECUTE PROCEDURE or ... RETURNING: a cursor over its one row.
    Cursor open(const Params& params = {});
    const std::vector<Column>& columns() const;
    // The plan the server chose when it prepared the statement, as isql's "SET PLAN" shows
    // it: one "PLAN ..." line per query block, without the leading line break; 'detailed'
    // asks for the tree of "SET EXPLAIN" instead. Empty for a statement that reads no table.
    std::string plan(bool detailed = false) const;

private:
    std::shared_ptr<detail::StatementState> state_;
};

class Cursor {
public:
    Cursor();
    ~Cursor(); // closes the cursor; an automatic transaction is committed
    Cursor(Cursor&&) noexcept;
    Cursor& operator=(Cursor&&) noexcept;

    // Moves to the next row; false at the end (and the cursor is closed).
    bool next();
    void close();

    int columnCount() const;
    const Column& column(int index) const;
    // Index of a column by name, without regard to case; -1 when absent.
    int find(std::string_view name) const;
    // Index of a column by name; throws a DbError when absent.
    int index(std::string_view name) const;

    bool isNull(int i) const;
    // The text the database layer renders for the value: decimal comma, "DD/MM/YYYY",
    // CHAR values with their padding, the empty text for NULL.
    std::string text(int i) const;
    // Whether the column is CHAR or VARCHAR (its value can be read with textView).
    bool isText(int i) const;
    // Zero-copy view of a CHAR or VARCHAR value (empty for NULL).
    std::string_view textView(int i) const;
    std::int64_t integer(int i) const; // 0 for NULL
    Decimal decimal(int i) const;      // 0 for NULL
    Date date(int i) const;            // fails for NULL
    Timestamp timestamp(int i) const;  // fails for NULL
    std::string blob(int i) const;     // empty for NULL

    // Name-based conveniences.
    bool isNull(std::string_view n) const { return isNull(index(n)); }
    std::string text(std::string_view n) const { return text(index(n)); }
    std::int64_t integer(std::string_view n) const { return integer(index(n)); }
    Decimal decimal(std::string_view n) const { return decimal(index(n)); }
    Date date(std::string_view n) const { return date(index(n)); }

private:
    friend class Statement;
    friend class Connection;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Runs a script of statements separated by ";" (or by the terminator that "SET TERM"
// chooses), as isql would. DDL is committed as it goes; "COMMIT;" is honoured.
void runScript(Connection& connection, std::string_view script);

} // namespace kavro::db
