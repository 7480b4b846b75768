#pragma once
// The settlements of processed payables carried over from earlier exercises, whose
// chronological number the settlement files report as the origin of later movements. The
// suite does not number them in this exercise: the clerk copies each one's number from the
// previous exercise's database, or types it.
//
// The rows are held with their pending changes: a typed number stays pending until it is
// applied, and an apply writes every pending number in one transaction (all or nothing). A
// failed apply keeps the changes pending, so nothing the clerk typed is lost.

#include "shell/db/connection.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kavro::contabil {

struct LiquidacaoRP {
    std::optional<std::int64_t> LIQSEQ_ORDCRONOL; // as shown: with its pending change
    int empresa = 0;
    QString DATAE;
    std::int64_t pkemp = 0, numsub = 0;
    std::optional<std::int64_t> PKEMPR, NUMSUBR; // the same settlement, previous exercise
    QString codlo_ant, cfpro_ant, catec_ant;     // its classification there
    QString PODER, ORGAO, UNIDADE;
    std::int64_t FICHA = 0, NEMPG = 0;
    std::optional<std::int64_t> ano_resto;
    QString PRODU;
    db::Decimal VALIQ;
};

// The five filter fields; blank ones are ignored. 'Funcional' and 'Categoria' are the texts of
// their masked fields ("99.999.9999.9999.9999", "9.9.99.99.99"): a blank position matches any
// character and the rest of the value is free.
struct FiltroLiqRP {
    QString Local, Funcional, Empenho, Ano, Categoria;
};

class TDM_LiqRP {
public:
    // Progress of the copy: "CRIAR" (with the number of rows), "INCREMENTA", "DESTRUIR".
    using Progresso = std::function<void(const QString& operacao, long long valor)>;

    // 'conexaoAnt' opens the previous exercise's database when the copy first needs it;
    // 'anoAnterior' is that exercise.
    TDM_LiqRP(std::shared_ptr<db::Connection> conexao, std::function<db::Connection&()> conexaoAnt,
              int anoAnterior);

    void setProgresso(Progresso progresso) { progresso_ = std::move(progresso); }

    // Opens `cdsLiq` with the current filter (none at first). Pending changes survive a
    // reopening: they are laid again over the rows they belong to.
    void Abrir();
    void Pesquisar(const QString& Local, const QString& Funcional, const QString& Empenho,
                   const QString& Ano, const QString& Categoria);
    const FiltroLiqRP& filtro() const { return filtro_; }

    const std::vector<LiquidacaoRP>& cdsLiq() const { return cdsLiq_; }

    // Changes the number of row 'linha' (nullopt clears it); pending until applied.
    void alterarSequencia(std::size_t linha, std::optional<std::int64_t> numero);
    bool pendente() const { return !pendentes_.empty(); }
    std::size_t pendentes() const { return pendentes_.size(); }

    // Writes every pending number in one transaction and forgets them. On any failure the
    // transaction is rolled back, the changes stay pending and the error is thrown; only the
    // change of a settlement that no longer exists is dropped (DataSetError).
    void AplicarAlteracoes();

    // Copies into every row of `cdsLiq` the number of its settlement in the previous
    // exercise (one not fully paid, not a reversal, dated in that exercise), found by
    // (PKEMPR, NUMSUBR); rows without one, or whose settlement there has no number, keep
    // theirs. Then applies the changes and reopens
    // the rows. Answers how many rows got a number from the previous exercise.
    int Atualizar();

private:
    void sobreporPendentes(); // lays the pending changes over the rows just read

    std::shared_ptr<db::Connection> conexao_;
    std::function<db::Connection&()> conexaoAnt_;
    int anoAnterior_;
    Progresso progresso_;
    FiltroLiqRP filtro_;
    std::vector<LiquidacaoRP> cdsLiq_;
    // (pkemp, numsub) -> the number to write (nullopt: clear it).
    std::map<std::pair<std::int64_t, std::int64_t>, std::optional<std::int64_t>> pendentes_;
};

// "&Atualizar Sequências" over every carried-over settlement, for a caller without the window
// (the demo municipality): answers how many got a number from the previous exercise.
int numerarRestosPeloExercicioAnterior(std::shared_ptr<db::Connection> exercicio,
                                       db::Connection& anterior, int anoAnterior);

// The settlement's number in the previous exercise, by (PKEMP, NUMSUB): only numbered
// settlements not fully paid, not reversals and dated in 'anoAnterior'.
std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t>
lerSequenciasAnteriores(db::Connection& anterior, int anoAnterior);

} // namespace kavro::contabil
