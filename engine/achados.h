#pragma once
// Findings of the court's rules, tied to the file (and the row) being checked: a check says
// only what is wrong and where to fix it. Texts are built by the caller only when there is
// something to say.

#include "engine/logerros.h"

#include <QString>

#include <atomic>
#include <string_view>

namespace kavro::engine {

// The findings of one file.
class AchadosArquivo {
public:
    // 'parar': once set, row findings are no longer recorded (the run was cancelled);
    // nullptr records always (the inconsistency checker's own routines).
    AchadosArquivo(LogErros& log, std::string_view arquivo, const std::atomic<int>* parar)
        : log_(log), arquivo_(QString::fromUtf8(arquivo.data(), static_cast<int>(arquivo.size()))),
          parar_(parar) {}

    // One finding of the row at 'linha' (its position from 1 in what the check reads).
    void registrar(long long linha, const QString& descricao, const QString& resolver);
    // The same under another file's name (a commitment's contract reported as the contract
    // file's fault); it still counts as a finding of this file.
    void registrar(long long linha, const QString& descricao, const QString& resolver,
                   const QString& outroArquivo);
    bool algum() const { return quantos_ > 0; }
    long long quantos() const { return quantos_; }
    const QString& arquivo() const { return arquivo_; }

private:
    LogErros& log_;
    QString arquivo_;
    const std::atomic<int>* parar_;
    long long quantos_ = 0;
};

// The findings of one row of a file.
class Achados {
public:
    Achados(AchadosArquivo& arquivo, long long linha) : arquivo_(arquivo), linha_(linha) {}
    void registrar(const QString& descricao, const QString& resolver) {
        arquivo_.registrar(linha_, descricao, resolver);
        algum_ = true;
    }
    void registrarComo(const QString& outroArquivo, const QString& descricao,
                       const QString& resolver) {
        arquivo_.registrar(linha_, descricao, resolver, outroArquivo);
        algum_ = true;
    }
    bool algum() const { return algum_; }
    long long linha() const { return linha_; }

private:
    AchadosArquivo& arquivo_;
    long long linha_;
    bool algum_ = false;
};

} // namespace kavro::engine
