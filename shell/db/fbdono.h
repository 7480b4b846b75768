#pragma once
// Owners of Firebird interface objects, so that a call that throws half-way through still
// gives every object back to the client library. Private to the connection layer.

#include <firebird/Interface.h>

#include <utility>

namespace kavro::db::detail {

// How each kind of object is given back when its owner still holds it. A blob or a result
// set still open is cancelled or closed first; a statement is freed. When that fails too
// (a broken attachment), the reference alone is released.
template <typename F> void liberarComStatus(F&& f, Firebird::IReferenceCounted* fallback) {
    Firebird::IMaster* master = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper st(master->getStatus());
    try {
        f(&st);
    } catch (...) {
        fallback->release();
    }
    st.dispose();
}

inline void liberar(Firebird::IXpbBuilder* p) {
    p->dispose();
}
inline void liberar(Firebird::IMetadataBuilder* p) {
    p->release();
}
inline void liberar(Firebird::IMessageMetadata* p) {
    p->release();
}
inline void liberar(Firebird::IBlob* p) {
    liberarComStatus([p](Firebird::ThrowStatusWrapper* st) { p->cancel(st); }, p);
}
inline void liberar(Firebird::IResultSet* p) {
    liberarComStatus([p](Firebird::ThrowStatusWrapper* st) { p->close(st); }, p);
}
inline void liberar(Firebird::IStatement* p) {
    liberarComStatus([p](Firebird::ThrowStatusWrapper* st) { p->free(st); }, p);
}
inline void liberar(Firebird::ITransaction* p) {
    liberarComStatus([p](Firebird::ThrowStatusWrapper* st) { p->rollback(st); }, p);
}

template <typename T> class Dono {
public:
    Dono() = default;
    explicit Dono(T* p) : p_(p) {}
    ~Dono() { reset(); }
    Dono(const Dono&) = delete;
    Dono& operator=(const Dono&) = delete;
    Dono(Dono&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Dono& operator=(Dono&& o) noexcept {
        if (this != &o) {
            reset();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

    // For the calls that give the object back themselves when they succeed (close, free,
    // commit, rollback, cancel): the owner lets go only after the call returned.
    template <typename F> void encerrar(F&& f) {
        f(p_);
        p_ = nullptr;
    }
    void reset(T* p = nullptr) {
        if (p_) liberar(p_);
        p_ = p;
    }

private:
    T* p_ = nullptr;
};

} // namespace kavro::db::detail
