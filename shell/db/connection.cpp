/*
 * Wraps the Firebird client interfaces so that callers work with connections, transactions,
 * statements and cursors, and see failures as DbError. A transaction's state holds the connection,
 * a statement's state holds the transaction and a cursor holds the statement's state, all by
 * shared_ptr, so the objects in between may go away while a cursor is still being read. Parameters
 * travel to the server in a message buffer filled by bind(); rows come back in another, which the
 * Cursor getters decode with the offsets recorded when the statement was prepared. guarded()
 * translates Firebird's exceptions, except in Cursor::next(), which has its own catch.
 */
#include "shell/db/connection.h"

#include "shell/db/fbdono.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <algorithm>
#include <cstring>
#include <strings.h>

using namespace Firebird;

namespace kavro::db {
namespace {

IMaster* master() {
    static IMaster* m = fb_get_master_interface();
    return m;
}

// Turns a Firebird status into a DbError carrying the formatted text, the SQL code, the list of
// Firebird error codes and the five-character SQLSTATE. Everything is copied out before the throw,
// so the exception does not depend on the status object.
[[noreturn]] void raise(IStatus* status) {
    char message[2048];
    master()->getUtilInterface()->formatStatus(message, sizeof message, status);
    const ISC_STATUS* vec = status->getErrors();
    std::vector<std::intptr_t> codes;
    // The vector is a run of tagged entries: a tag and one value, except isc_arg_cstring, which
    // has a length and a pointer. Skipping the wrong number of slots would make the loop read a
    // value as a tag.
    for (const ISC_STATUS* p = vec; *p != isc_arg_end;) {
        const ISC_STATUS kind = *p++;
        switch (kind) {
        case isc_arg_gds:
            codes.push_back(*p++);
            break;
        case isc_arg_cstring:
            p += 2;
            break;
        default:
            ++p;
            break;
        }
    }
    const int sqlCode = static_cast<int>(isc_sqlcode(vec));
    char state[6] = {0};
    fb_sqlstate(state, vec);
    std::string text = message;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    throw DbError(std::move(text), sqlCode, std::move(codes), std::string(state, 5));
}

// For errors found on this side, without a server status: SQL code 0 and no Firebird codes.
[[noreturn]] void raiseOurs(const std::string& message) {
    throw DbError(message, 0, {});
}

// One status per call site; Firebird reports failures as FbException.
struct Call {
    ThrowStatusWrapper st{master()->getStatus()};
    ~Call() { st.dispose(); }
};

// Runs f with a fresh status and rethrows an FbException as DbError. Only FbException is caught,
// so a DbError thrown inside f, as bind() does for a wrong parameter count, passes through
// unchanged. Since raise() never returns, the catch needs no return value.
template <typename F> auto guarded(F&& f) {
    Call call;
    try {
        return f(&call.st);
    } catch (const FbException& e) {
        raise(e.getStatus());
    }
}

// Builds the parameter block for both attach and create. Page size, default character set and
// write mode go in only when creating, which is why attach() can pass 0 as page size. Empty user,
// password and role are left out of the block altogether.
std::vector<unsigned char> buildDpb(const ConnectParams& p, int pageSize, bool create,
                                    WriteMode writes = WriteMode::Forced) {
    return guarded([&](ThrowStatusWrapper* st) {
        detail::Dono<IXpbBuilder> dpb(
            master()->getUtilInterface()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0));
        if (!p.user.empty()) dpb->insertString(st, isc_dpb_user_name, p.user.c_str());
        if (!p.password.empty()) dpb->insertString(st, isc_dpb_password, p.password.c_str());
        dpb->insertString(st, isc_dpb_lc_ctype, p.charset.c_str());
        if (!p.role.empty()) dpb->insertString(st, isc_dpb_sql_role_name, p.role.c_str());
        dpb->insertInt(st, isc_dpb_sql_dialect, 3);
        if (create) {
            dpb->insertInt(st, isc_dpb_page_size, pageSize);
            // The default character set of the new database, independent of p.charset, which sets
            // the encoding of this connection.
            dpb->insertString(st, isc_dpb_set_db_charset, "WIN1252");
            // Forced writes are switched off only on request; otherwise nothing is sent and the
            // server's default holds.
            if (writes == WriteMode::Async) dpb->insertInt(st, isc_dpb_force_write, 0);
        }
        const unsigned char* b = dpb->getBuffer(st);
        return std::vector<unsigned char>(b, b + dpb->getBufferLength(st));
    });
}

// Copies with memcpy, in the machine's byte order, so p need not be aligned for the integer type.
void putInt(unsigned char* p, std::int64_t v, unsigned type) {
    switch (type) {
    case SQL_SHORT: {
        auto x = static_cast<std::int16_t>(v);
        std::memcpy(p, &x, 2);
        break;
    }
    case SQL_LONG: {
        auto x = static_cast<std::int32_t>(v);
        std::memcpy(p, &x, 4);
        break;
    }
    default:
        std::memcpy(p, &v, 8);
        break;
    }
}

} // namespace

namespace detail {

// Shared by the Transaction, its statements and their cursors. Members are destroyed in reverse
// order, so the transaction handle goes before the connection it belongs to; keep connection
// declared first.
struct TxState {
    std::shared_ptr<Connection> connection;
    Dono<ITransaction> tra; // rolled back when it ends neither committed nor rolled back

    void check() const {
        if (!tra) raiseOurs("transação já encerrada");
    }
};

// What a Statement and its open cursors share. Here too the order of members matters: the metadata
// and the statement go before the reference to the transaction state.
struct StatementState {
    std::shared_ptr<TxState> tx;
    Dono<IStatement> stmt;
    Dono<IMessageMetadata> inMeta;
    Dono<IMessageMetadata> outMeta;
    unsigned outLength = 0;
    unsigned type = 0;
    std::vector<Column> columns;

    // One execution's parameter message. With no parameters the buffer stays empty and data()
    // gives null, so the statement runs without an input message.
    struct Input {
        Dono<IMessageMetadata> meta;
        std::vector<unsigned char> buffer;
        unsigned char* data() { return buffer.empty() ? nullptr : buffer.data(); }
    };

    // Describes each parameter as the type of the value bound to it; the server converts.
    void bind(const Params& params, Input& in) {
        // Works in two passes, since the offsets are known only once the message layout is built:
        // first the type of each parameter is described, then the values are written at the
        // offsets of the finished metadata.
        guarded([&](ThrowStatusWrapper* st) {
            const unsigned count = inMeta->getCount(st);
            if (params.size() != count)
                raiseOurs("número de parâmetros incorreto: a instrução espera " +
                          std::to_string(count) + ", recebeu " + std::to_string(params.size()));
            if (count == 0) return;
            Dono<IMetadataBuilder> b(inMeta->getBuilder(st));
            for (unsigned i = 0; i < count; ++i) {
                const Param& p = params[i];
                if (std::holds_alternative<std::int64_t>(p)) {
                    // Firebird marks a nullable type by the lowest bit of the type code, hence the
                    // + 1 here and below and the "| 1" for nulls.
                    b->setType(st, i, SQL_INT64 + 1);
                    b->setLength(st, i, 8);
                    b->setScale(st, i, 0);
                } else if (auto* s = std::get_if<std::string>(&p)) {
                    b->setType(st, i, SQL_VARYING + 1);
                    // An empty string is still described with length 1; its real length, 0, goes
                    // into the prefix written with the value.
                    b->setLength(st, i, std::max<unsigned>(1, s->size()));
                } else if (auto* d = std::get_if<Decimal>(&p)) {
                    b->setType(st, i, SQL_INT64 + 1);
                    b->setLength(st, i, 8);
                    // Firebird's scale is a power of ten and Decimal's a number of decimals, so
                    // the sign flips: 12.34 is sent as 1234 with scale -2.
                    b->setScale(st, i, -d->scale());
                } else if (std::holds_alternative<Date>(p)) {
                    b->setType(st, i, SQL_TYPE_DATE + 1);
                    b->setLength(st, i, 4);
                } else if (std::holds_alternative<Timestamp>(p)) {
                    b->setType(st, i, SQL_TIMESTAMP + 1);
                    b->setLength(st, i, 8);
                } else if (std::holds_alternative<BlobBytes>(p)) {
                    b->setType(st, i, SQL_BLOB + 1);
                    b->setLength(st, i, 8);
                } else {
                    // A null has no type of its own, so it takes the one the server expects for
                    // that parameter; only the null indicator, set to -1 below, matters.
                    b->setType(st, i, inMeta->getType(st, i) | 1);
                }
            }
            in.meta.reset(b->getMetadata(st));
            in.buffer.assign(in.meta->getMessageLength(st), 0);
            for (unsigned i = 0; i < count; ++i) {
                unsigned char* data = in.buffer.data() + in.meta->getOffset(st, i);
                auto* null =
                    reinterpret_cast<short*>(in.buffer.data() + in.meta->getNullOffset(st, i));
                *null = 0;
                const Param& p = params[i];
                if (auto* v = std::get_if<std::int64_t>(&p)) {
                    putInt(data, *v, SQL_INT64);
                } else if (auto* s = std::get_if<std::string>(&p)) {
                    // A VARCHAR in a message is a two-byte length followed by the bytes: "abc"
                    // puts 3 at data and the text from data + 2.
                    auto len = static_cast<std::uint16_t>(s->size());
                    std::memcpy(data, &len, 2);
                    std::memcpy(data + 2, s->data(), s->size());
                } else if (auto* d = std::get_if<Decimal>(&p)) {
                    putInt(data, d->units(), SQL_INT64);
                } else if (auto* dt = std::get_if<Date>(&p)) {
                    ISC_DATE v = dt->toFirebird();
                    std::memcpy(data, &v, 4);
                } else if (auto* ts = std::get_if<Timestamp>(&p)) {
                    ISC_TIMESTAMP v;
                    v.timestamp_date = ts->date.toFirebird();
                    // The time of day counts ten-thousandths of a second: 01:02:03 with fraction 5
                    // is 3723 * 10000 + 5 = 37230005. Cursor::timestamp() undoes this.
                    v.timestamp_time = static_cast<ISC_TIME>(
                        ((ts->hour * 60 + ts->minute) * 60 + ts->second) * 10000 + ts->fraction);
                    std::memcpy(data, &v, 8);
                } else if (auto* bl = std::get_if<BlobBytes>(&p)) {
                    // The message carries only the blob's eight-byte id, so the content must be
                    // stored first, in the same transaction that will run the statement. An empty
                    // BlobBytes still creates a blob, which is not the same as null.
                    ISC_QUAD id;
                    Dono<IBlob> blob(
                        tx->connection->handle()->createBlob(st, tx->tra.get(), &id, 0, nullptr));
                    std::size_t pos = 0;
                    while (pos < bl->bytes.size()) {
                        // Content goes out in pieces of at most 32768 bytes: 70000 bytes make two
                        // full segments and one of 4464.
                        const unsigned n = static_cast<unsigned>(
                            std::min<std::size_t>(32768, bl->bytes.size() - pos));
                        blob->putSegment(st, n, bl->bytes.data() + pos);
                        pos += n;
                    }
                    blob.encerrar([&](IBlob* b) { b->close(st); });
                    std::memcpy(data, &id, 8);
                } else {
                    *null = -1;
                }
            }
        });
    }
};

} // namespace detail

// ---------------------------------------------------------------- Connection

std::shared_ptr<Connection> Connection::attach(const ConnectParams& params) {
    // The object must be owned by a shared_ptr from the start, because begin() calls
    // shared_from_this().
    std::shared_ptr<Connection> c(new Connection);
    c->location_ = params.location;
    const auto dpb = buildDpb(params, 0, false);
    c->attachment_ = guarded([&](ThrowStatusWrapper* st) {
        return master()->getDispatcher()->attachDatabase(st, params.location.c_str(), dpb.size(),
                                                         dpb.data());
    });
    return c;
}

std::shared_ptr<Connection> Connection::create(const ConnectParams& params, int pageSize,
                                               WriteMode writes) {
    std::shared_ptr<Connection> c(new Connection);
    c->location_ = params.location;
    const auto dpb = buildDpb(params, pageSize, true, writes);
    c->attachment_ = guarded([&](ThrowStatusWrapper* st) {
        return master()->getDispatcher()->createDatabase(st, params.location.c_str(), dpb.size(),
                                                         dpb.data());
    });
    return c;
}

Connection::~Connection() {
    try {
        close();
    } catch (...) {
    }
}

// Can be called again: the member is cleared before detaching, so a second call, or the destructor
// after an explicit close, does nothing. When detaching fails, the interface is released by hand
// and the error still reaches the caller.
void Connection::close() {
    if (!attachment_) return;
    IAttachment* a = attachment_;
    attachment_ = nullptr;
    try {
        guarded([&](ThrowStatusWrapper* st) { a->detach(st); });
    } catch (...) {
        a->release();
        throw;
    }
}

Transaction Connection::begin(TxMode mode) {
    return Transaction(shared_from_this(), mode);
}

// Runs one statement in a transaction of its own. If it throws, commit() is not reached and the
// transaction is rolled back as tx goes out of scope.
std::uint64_t Connection::execute(std::string_view sql, const Params& params) {
    Transaction tx = begin(TxMode::ReadCommitted);
    const auto n = tx.execute(sql, params);
    tx.commit();
    return n;
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(std::shared_ptr<Connection> connection, TxMode mode)
    : state_(std::make_shared<detail::TxState>()) {
    if (!connection || !connection->handle()) raiseOurs("conexão fechada");
    state_->connection = std::move(connection);
    // With rec_version, a read-committed reader gets the latest committed version of a row instead
    // of stopping at a pending change; concurrency keeps one snapshot for the whole transaction.
    // In every mode isc_tpb_wait makes a lock conflict wait instead of failing at once.
    std::vector<unsigned char> tpb{isc_tpb_version3};
    switch (mode) {
    case TxMode::ReadCommitted:
        tpb.insert(tpb.end(),
                   {isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait});
        break;
    case TxMode::ReadCommittedReadOnly:
        tpb.insert(tpb.end(),
                   {isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait});
        break;
    case TxMode::Snapshot:
        tpb.insert(tpb.end(), {isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait});
        break;
    case TxMode::SnapshotReadOnly:
        tpb.insert(tpb.end(), {isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait});
        break;
    }
    state_->tra.reset(guarded([&](ThrowStatusWrapper* st) {
        return state_->connection->handle()->startTransaction(st, tpb.size(), tpb.data());
    }));
}

Transaction::~Transaction() = default;
Transaction::Transaction(Transaction&&) noexcept = default;
Transaction& Transaction::operator=(Transaction&&) noexcept = default;

// Throws when the transaction has already ended, whereas rollback() quietly returns, so rollback()
// can be called in cleanup code without asking isActive() first.
void Transaction::commit() {
    state_->check();
    guarded([&](ThrowStatusWrapper* st) {
        state_->tra.encerrar([&](ITransaction* t) { t->commit(st); });
    });
}

void Transaction::rollback() {
    if (!state_ || !state_->tra) return;
    guarded([&](ThrowStatusWrapper* st) {
        state_->tra.encerrar([&](ITransaction* t) { t->rollback(st); });
    });
}

bool Transaction::isActive() const {
    return state_ && static_cast<bool>(state_->tra);
}

Connection& Transaction::connection() const {
    return *state_->connection;
}

Statement Transaction::prepare(std::string_view sql) {
    return Statement(state_, sql);
}

std::uint64_t Transaction::execute(std::string_view sql, const Params& params) {
    return prepare(sql).execute(params);
}

// The temporary Statement ends with this line, but the cursor keeps its state and so stays usable.
Cursor Transaction::query(std::string_view sql, const Params& params) {
    return prepare(sql).open(params);
}

// ---------------------------------------------------------------- Statement

Statement::Statement(std::shared_ptr<detail::TxState> tx, std::string_view sql)
    : state_(std::make_shared<detail::StatementState>()) {
    tx->check();
    state_->tx = std::move(tx);
    auto& s = *state_;
    // A string_view need not end in a zero byte, and the length 0 passed to prepare() tells
    // Firebird to look for one, so the text is copied first.
    const std::string text(sql);
    guarded([&](ThrowStatusWrapper* st) {
        s.stmt.reset(s.tx->connection->handle()->prepare(st, s.tx->tra.get(), 0, text.c_str(), 3,
                                                         IStatement::PREPARE_PREFETCH_METADATA));
        s.type = s.stmt->getType(st);
        s.inMeta.reset(s.stmt->getInputMetadata(st));
        s.outMeta.reset(s.stmt->getOutputMetadata(st));
        s.outLength = s.outMeta->getMessageLength(st);
        const unsigned n = s.outMeta->getCount(st);
        s.columns.reserve(n);
        for (unsigned i = 0; i < n; ++i) {
            Column c;
            // The alias, not the field name, so find() looks up a column by the name given with
            // AS.
            c.name = s.outMeta->getAlias(st, i);
            // Drops the nullable bit, so the getters can compare with the plain SQL_ constants:
            // 497 becomes 496, SQL_LONG.
            c.type = s.outMeta->getType(st, i) & ~1u;
            c.scale = s.outMeta->getScale(st, i);
            c.length = s.outMeta->getLength(st, i);
            c.subType = static_cast<unsigned>(s.outMeta->getSubType(st, i));
            c.offset = s.outMeta->getOffset(st, i);
            c.nullOffset = s.outMeta->getNullOffset(st, i);
            s.columns.push_back(std::move(c));
        }
    });
}

// Returns the access plan without the line breaks and blanks around it, or an empty string when
// the server gives no plan or a blank one.
std::string Statement::plan(bool detailed) const {
    auto& s = *state_;
    s.tx->check();
    return guarded([&](ThrowStatusWrapper* st) {
        const char* texto = s.stmt->getPlan(st, detailed);
        std::string plano = texto ? texto : "";
        const auto inicio = plano.find_first_not_of("\r\n ");
        if (inicio == std::string::npos) return std::string();
        plano.erase(0, inicio);
        while (!plano.empty() &&
               (plano.back() == '\n' || plano.back() == '\r' || plano.back() == ' '))
            plano.pop_back();
        return plano;
    });
}

Statement::~Statement() = default;
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;

const std::vector<Column>& Statement::columns() const {
    return state_->columns;
}

// Returns the number of affected records. A SELECT is only opened and closed again, without
// fetching, and counts 0. Output of RETURNING or of a procedure needs a buffer to land in but is
// thrown away here; use open() to read it.
std::uint64_t Statement::execute(const Params& params) {
    auto& s = *state_;
    s.tx->check();
    detail::StatementState::Input in;
    s.bind(params, in);
    std::vector<unsigned char> out(s.outLength);
    return guarded([&](ThrowStatusWrapper* st) {
        if (s.type == isc_info_sql_stmt_select) {
            detail::Dono<IResultSet> rs(s.stmt->openCursor(st, s.tx->tra.get(), in.meta.get(),
                                                           in.data(), s.outMeta.get(), 0));
            rs.encerrar([&](IResultSet* r) { r->close(st); });
            return std::uint64_t{0};
        }
        s.stmt->execute(st, s.tx->tra.get(), in.meta.get(), in.data(), s.outMeta.get(),
                        out.empty() ? nullptr : out.data());
        return static_cast<std::uint64_t>(s.stmt->getAffectedRecords(st));
    });
}

// ---------------------------------------------------------------- Cursor

struct Cursor::Impl {
    std::shared_ptr<detail::StatementState> stmt;
    std::shared_ptr<detail::TxState> ownTx; // automatic transaction, committed on close
    detail::Dono<IResultSet> rs;
    std::vector<unsigned char> row;
    bool singleton = false; // EXECUTE PROCEDURE / RETURNING: one row already in 'row'
    bool singletonRead = false;
    bool open = false;
    // One status serves the whole cursor, so next() need not create one for each row. dispose()
    // frees the status but not the wrapper around it, so the deleter does both.
    std::unique_ptr<ThrowStatusWrapper, void (*)(ThrowStatusWrapper*)> status{
        nullptr, [](ThrowStatusWrapper* s) {
            s->dispose();
            delete s;
        }};

    const Column& col(int i) const {
        if (i < 0 || i >= static_cast<int>(stmt->columns.size()))
            raiseOurs("coluna inexistente: " + std::to_string(i));
        return stmt->columns[static_cast<std::size_t>(i)];
    }
    const unsigned char* data(int i) const { return row.data() + col(i).offset; }
    // Each column has a separate two-byte indicator in the row; anything but 0 means null, and the
    // value bytes then carry no meaning.
    bool null(int i) const {
        return *reinterpret_cast<const short*>(row.data() + col(i).nullOffset) != 0;
    }

    // Closes the result set before committing, as the rows belong to the transaction. A cursor
    // opened on a caller's transaction has no ownTx and leaves that transaction running. Repeated
    // calls do nothing more, since rs and the transaction are gone by then.
    void finish() {
        rs.reset(); // closed, or released when closing fails
        open = false;
        if (ownTx && ownTx->tra)
            guarded([&](ThrowStatusWrapper* st) {
                ownTx->tra.encerrar([&](ITransaction* t) { t->commit(st); });
            });
    }
};

Cursor::Cursor() = default;
// An error while closing or committing is swallowed here, since a destructor must not throw; call
// close() to see it.
Cursor::~Cursor() {
    if (impl_) {
        try {
            impl_->finish();
        } catch (...) {
        }
    }
}
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor& Cursor::operator=(Cursor&&) noexcept = default;

// Binds, runs and hands over a cursor placed before the first row. Queries get a result set; other
// statements run at once and put their only output row, if they have output columns, straight into
// the buffer, where next() presents it once.
Cursor Statement::open(const Params& params) {
    auto& s = *state_;
    s.tx->check();
    Cursor c;
    c.impl_ = std::make_unique<Cursor::Impl>();
    auto& impl = *c.impl_;
    impl.stmt = state_;
    impl.row.assign(s.outLength, 0);
    detail::StatementState::Input in;
    s.bind(params, in);
    guarded([&](ThrowStatusWrapper* st) {
        if (s.type == isc_info_sql_stmt_select || s.type == isc_info_sql_stmt_select_for_upd) {
            impl.rs.reset(s.stmt->openCursor(st, s.tx->tra.get(), in.meta.get(), in.data(),
                                             s.outMeta.get(), 0));
        } else {
            s.stmt->execute(st, s.tx->tra.get(), in.meta.get(), in.data(), s.outMeta.get(),
                            impl.row.empty() ? nullptr : impl.row.data());
            // Without output columns, as in a plain INSERT, there is no row and the first next()
            // returns false.
            impl.singleton = !s.columns.empty();
        }
    });
    impl.open = true;
    impl.status.reset(new ThrowStatusWrapper(master()->getStatus()));
    return c;
}

// Each fetch overwrites the same row buffer, so values and views of the previous row are gone. At
// the end the cursor finishes itself, which for Connection::query() also commits; a failed fetch
// throws and leaves the finishing to close() or the destructor.
bool Cursor::next() {
    if (!impl_ || !impl_->open) return false;
    auto& impl = *impl_;
    if (!impl.rs) {
        if (impl.singleton && !impl.singletonRead) {
            impl.singletonRead = true;
            return true;
        }
        impl.finish();
        return false;
    }
    int result;
    try {
        result = impl.rs->fetchNext(impl.status.get(), impl.row.data());
    } catch (const FbException& e) {
        raise(e.getStatus());
    }
    if (result == IStatus::RESULT_OK) return true;
    impl.finish();
    return false;
}

void Cursor::close() {
    if (impl_) impl_->finish();
}

int Cursor::columnCount() const {
    return impl_ ? static_cast<int>(impl_->stmt->columns.size()) : 0;
}

const Column& Cursor::column(int i) const {
    return impl_->col(i);
}

// Ignores case and returns the first match when names repeat, or -1. Comparing lengths first keeps
// "NOME" from matching "NOME2".
int Cursor::find(std::string_view name) const {
    if (!impl_) return -1;
    const auto& cols = impl_->stmt->columns;
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (cols[i].name.size() == name.size() &&
            strncasecmp(cols[i].name.data(), name.data(), name.size()) == 0)
            return static_cast<int>(i);
    return -1;
}

int Cursor::index(std::string_view name) const {
    const int i = find(name);
    if (i < 0) raiseOurs("coluna não encontrada na consulta: " + std::string(name));
    return i;
}

bool Cursor::isNull(int i) const {
    return impl_->null(i);
}

bool Cursor::isText(int i) const {
    const unsigned t = impl_->col(i).type;
    return t == SQL_TEXT || t == SQL_VARYING;
}

// Points into the row buffer, so the view lasts only until the next fetch or the end of the
// cursor. Null gives an empty view, the same as an empty string; ask isNull() to tell them apart.
std::string_view Cursor::textView(int i) const {
    const Column& c = impl_->col(i);
    if (impl_->null(i)) return {};
    const auto* p = reinterpret_cast<const char*>(impl_->data(i));
    // A CHAR comes with its full declared length, trailing blanks included.
    if (c.type == SQL_TEXT) return {p, c.length};
    if (c.type == SQL_VARYING) {
        std::uint16_t len;
        std::memcpy(&len, p, 2);
        return {p + 2, len};
    }
    raiseOurs("a coluna " + c.name + " não é texto");
}

// Null gives 0. Unscaled integers are read directly; scaled, floating and text values go through
// Decimal and are brought to scale 0.
std::int64_t Cursor::integer(int i) const {
    const Column& c = impl_->col(i);
    if (impl_->null(i)) return 0;
    const unsigned char* p = impl_->data(i);
    switch (c.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        if (c.scale == 0) {
            if (c.type == SQL_SHORT) {
                std::int16_t v;
                std::memcpy(&v, p, 2);
                return v;
            }
            if (c.type == SQL_LONG) {
                std::int32_t v;
                std::memcpy(&v, p, 4);
                return v;
            }
            std::int64_t v;
            std::memcpy(&v, p, 8);
            return v;
        }
        return decimal(i).rescaled(0).units();
    case SQL_TEXT:
    case SQL_VARYING: {
        // Text is tried with a decimal comma first and with a point only if that fails, so the
        // comma reading wins where both would work.
        auto d = Decimal::parse(textView(i), ',');
        if (!d) d = Decimal::parse(textView(i), '.');
        if (!d) raiseOurs("'" + std::string(textView(i)) + "' não é um número inteiro válido");
        return d->rescaled(0).units();
    }
    default:
        return decimal(i).rescaled(0).units();
    }
}

Decimal Cursor::decimal(int i) const {
    const Column& c = impl_->col(i);
    if (impl_->null(i)) return {};
    const unsigned char* p = impl_->data(i);
    switch (c.type) {
    case SQL_SHORT: {
        std::int16_t v;
        std::memcpy(&v, p, 2);
        // Firebird stores 12.34 as 1234 with scale -2; Decimal wants the positive 2.
        return {v, -c.scale};
    }
    case SQL_LONG: {
        std::int32_t v;
        std::memcpy(&v, p, 4);
        return {v, -c.scale};
    }
    case SQL_INT64: {
        std::int64_t v;
        std::memcpy(&v, p, 8);
        return {v, -c.scale};
    }
    case SQL_FLOAT:
    case SQL_DOUBLE: {
        // Floating columns of the suite hold amounts typed with at most four decimals.
        double v;
        if (c.type == SQL_FLOAT) {
            float f;
            std::memcpy(&f, p, 4);
            v = f;
        } else {
            std::memcpy(&v, p, 8);
        }
        char buf[64];
        // Rounding to four places removes binary noise: a float 0.1, held as 0.100000001...,
        // prints as "0.1000" and parses exactly.
        std::snprintf(buf, sizeof buf, "%.4f", v);
        return *Decimal::parse(buf, '.');
    }
    case SQL_TEXT:
    case SQL_VARYING: {
        auto d = Decimal::parse(textView(i), ',');
        if (!d) d = Decimal::parse(textView(i), '.');
        if (!d) raiseOurs("'" + std::string(textView(i)) + "' não é um número válido");
        return *d;
    }
    default:
        raiseOurs("a coluna " + c.name + " não é numérica");
    }
}

Date Cursor::date(int i) const {
    const Column& c = impl_->col(i);
    // Unlike integer() and decimal(), which give zero for null, this throws, so check isNull()
    // first on nullable columns.
    if (impl_->null(i)) raiseOurs("a coluna " + c.name + " não tem data");
    if (c.type == SQL_TYPE_DATE || c.type == SQL_TIMESTAMP) {
        // An ISC_TIMESTAMP begins with its date, so reading four bytes serves both column types
        // and simply drops the time.
        ISC_DATE v;
        std::memcpy(&v, impl_->data(i), 4);
        return Date::fromFirebird(v);
    }
    if (c.type == SQL_TEXT || c.type == SQL_VARYING) {
        auto d = Date::parse(textView(i));
        if (!d) raiseOurs("'" + std::string(textView(i)) + "' não é uma data válida");
        return *d;
    }
    raiseOurs("a coluna " + c.name + " não é data");
}

Timestamp Cursor::timestamp(int i) const {
    const Column& c = impl_->col(i);
    if (c.type != SQL_TIMESTAMP) return Timestamp{date(i)};
    if (impl_->null(i)) raiseOurs("a coluna " + c.name + " não tem data");
    ISC_TIMESTAMP v;
    std::memcpy(&v, impl_->data(i), 8);
    Timestamp t;
    t.date = Date::fromFirebird(v.timestamp_date);
    // Peels off the smallest unit first: 37230005 leaves fraction 5 and 3723 seconds, then second
    // 3 and 62 minutes, then minute 2 and hour 1.
    unsigned ticks = v.timestamp_time;
    t.fraction = static_cast<int>(ticks % 10000);
    ticks /= 10000;
    t.second = static_cast<int>(ticks % 60);
    ticks /= 60;
    t.minute = static_cast<int>(ticks % 60);
    t.hour = static_cast<int>(ticks / 60);
    return t;
}

// Needs the transaction still active, because the row holds only the blob's id and the content is
// fetched now. With Connection::query(), read blobs before next() returns false, as that commits.
std::string Cursor::blob(int i) const {
    const Column& c = impl_->col(i);
    if (impl_->null(i)) return {};
    // blob() and text() hand over to each other, but for opposite column types, so they cannot
    // loop.
    if (c.type != SQL_BLOB) return text(i);
    ISC_QUAD id;
    std::memcpy(&id, impl_->data(i), 8);
    auto& tx = *impl_->stmt->tx;
    tx.check();
    return guarded([&](ThrowStatusWrapper* st) {
        detail::Dono<IBlob> b(tx.connection->handle()->openBlob(st, tx.tra.get(), &id, 0, nullptr));
        std::string out;
        char buf[32768];
        for (;;) {
            unsigned got = 0;
            const int r = b->getSegment(st, sizeof buf, buf, &got);
            // RESULT_SEGMENT means that the segment was longer than the buffer and the rest comes
            // with the next call, so both results add data; any other result ends the loop.
            if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT)
                out.append(buf, got);
            else
                break;
        }
        b.encerrar([&](IBlob* blob) { blob->close(st); });
        return out;
    });
}

// Formats the value for display with a decimal comma. Null gives an empty string.
std::string Cursor::text(int i) const {
    const Column& c = impl_->col(i);
    if (impl_->null(i)) return {};
    switch (c.type) {
    case SQL_TEXT:
    case SQL_VARYING:
        return std::string(textView(i));
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        if (c.scale == 0) return std::to_string(integer(i));
        return decimal(i).toText(',');
    case SQL_FLOAT:
    case SQL_DOUBLE: {
        double v;
        if (c.type == SQL_FLOAT) {
            float f;
            std::memcpy(&f, impl_->data(i), 4);
            v = f;
        } else {
            std::memcpy(&v, impl_->data(i), 8);
        }
        char buf[64];
        // Up to 15 significant digits, unlike the four decimals of decimal(): 1234.5 becomes
        // "1234,5".
        std::snprintf(buf, sizeof buf, "%.15g", v);
        std::string s = buf;
        std::replace(s.begin(), s.end(), '.', ',');
        return s;
    }
    case SQL_TYPE_DATE:
        return date(i).toText();
    case SQL_TIMESTAMP:
        return timestamp(i).toText();
    case SQL_TYPE_TIME: {
        ISC_TIME v;
        std::memcpy(&v, impl_->data(i), 4);
        // Drops the fraction of a second: 37230005 becomes 3723, shown as "01:02:03".
        v /= 10000;
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", v / 3600, (v / 60) % 60, v % 60);
        return buf;
    }
    case SQL_BOOLEAN:
        return *impl_->data(i) ? "True" : "False";
    case SQL_BLOB:
        return blob(i);
    default:
        raiseOurs("tipo de coluna não suportado em " + c.name);
    }
}

Cursor Connection::query(std::string_view sql, const Params& params) {
    // Read-only: a write slipped into an automatic query is refused by the server.
    Transaction tx = begin(TxMode::ReadCommittedReadOnly);
    // If this throws, nothing else holds the transaction and it is rolled back with tx.
    Cursor c = tx.query(sql, params);
    // The cursor keeps the transaction alive and commits it when done.
    c.impl_->ownTx = tx.state_;
    return c;
}

} // namespace kavro::db
