#pragma once
// A base data module over a fresh suite database, with the "KOLV.INI" that points at it,
// and a message sink that records what the windows say and answers their questions.

#include "shell/messagesink.h"
#include "shell/tdm.h"
#include "tests/support/testdatabase.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace kavro::test {

struct MensagemVista {
    MessageKind tipo;
    QString texto, titulo;
};

class MensagensGravadas : public MessageSink {
public:
    MensagensGravadas() { setMessageSink(this); }
    ~MensagensGravadas() override { setMessageSink(nullptr); }

    std::vector<MensagemVista> vistas;
    std::vector<QString> perguntas;
    std::deque<bool> respostas; // answers in order; the default answer when empty

    void show(MessageKind kind, const QString& text, const QString& caption) override {
        vistas.push_back({kind, text, caption});
    }
    bool ask(const QString& question, bool defaultYes, const QString&) override {
        perguntas.push_back(question);
        if (respostas.empty()) return defaultYes;
        const bool r = respostas.front();
        respostas.pop_front();
        return r;
    }
    bool mostrou(const QString& texto) const {
        for (const auto& m : vistas)
            if (m.texto == texto) return true;
        return false;
    }
};

// The database lives at <temp>/ARQ2024/KOLV2024.FDB, where a local "KOLV.INI" in <temp>
// resolves the code "B". 'preparar' fills it before the module opens it.
class SessaoTeste {
public:
    explicit SessaoTeste(const std::function<void(db::Connection&)>& preparar);
    // With the previous exercise's database too (<temp>/ARQ2023/KOLV2023.FDB).
    SessaoTeste(const std::function<void(db::Connection&)>& preparar,
                const std::function<void(db::Connection&)>& prepararAnterior);
    TDM& dm() { return *dm_; }
    std::string pasta() const { return base_.dir().path().string(); }
    QString ini() const;

private:
    TestDatabase base_;
    std::unique_ptr<TDM> dm_;
};

} // namespace kavro::test
