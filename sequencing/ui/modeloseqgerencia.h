#pragma once
// The sequence manager's register grid: the rows of `PR_SEQGERENCIA` as last read, with the
// user's corrections of the last number kept until they are saved or dropped.

#include "sequencing/registro.h"

#include "shell/ui/modelotabela.h"

#include <functional>
#include <set>
#include <vector>

namespace kavro::seq::ui {

class ModeloSeqGerencia : public kavro::ui::ModeloTabela {
    Q_OBJECT
public:
    enum Coluna { IdPessoa, Ano, Tabela, Mes, UltSeq, NumColunas };

    // 'podeEditar' is asked before a row's number changes (it explains a refusal).
    explicit ModeloSeqGerencia(std::function<bool(const LinhaSeq&)> podeEditar,
                               QObject* parent = nullptr);

    // Replaces the rows and drops the corrections.
    void carregar(std::vector<LinhaSeq> linhas);
    const std::vector<LinhaSeq>& linhas() const { return linhas_; }
    // The rows whose number the user changed, with the new number.
    std::vector<LinhaSeq> alteradas() const;

private:
    int contarLinhas() const override { return static_cast<int>(linhas_.size()); }
    bool gravarUltSeq(int linha, const QVariant& valor);

    std::function<bool(const LinhaSeq&)> podeEditar_;
    std::vector<LinhaSeq> linhas_;
    std::set<size_t> alteradas_;
};

} // namespace kavro::seq::ui
