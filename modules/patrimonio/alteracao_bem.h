#pragma once
// The correction of the assets' types, as its window edits it: the assets read through the
// window's filters, each with the court's classification and what is wrong with it, and the
// type of one asset changed at once.

#include "modules/patrimonio/classificacao_bem.h"
#include "modules/patrimonio/tabelas_tce.h"
#include "shell/db/connection.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace kavro::patrimonio {

struct BemCadastro {
    int codigo = 0;                    // CODIGO_PAT
    std::optional<int> tipo;           // CODIGO_TIP_PAT, empty when the asset has none
    std::optional<int> detalhamento;   // CODIGO_TCE_TIP of its type
    QString conta;                     // CODIGO_CPL_PAT, an account of the court's chart
    std::optional<int> grupo;          // CODIGO_GRU_PAT
    QString chapa;                     // CHAPA_PAT
    std::optional<db::Date> aquisicao; // DATAE_PAT
    std::optional<int> seqTce;         // SEQ_TCE
    QString descricao;                 // DISCR_PAT
    QString origem;                    // ORIG_PAT
    ClassificacaoBem classificacao;    // worked out from the account, origin and detailing
};

// The window's filters; an empty field (or 0) does not filter.
struct FiltroBem {
    QString descricao; // "Descrição do Bem": contained, without regard to case
    QString conta;     // "Código PCASP (Ex: 1231%)": begins with ("%" and "_" as wildcards)
    int ano = 0;       // "Ano": acquisition year
    int mes = 0;       // "Mês de Referência": acquisition month
    std::optional<int> grupo;
    QString chapa;
    QString categoria; // "Categoria TCE": the worked-out category
};

// The assets on an account of the court's chart that pass the filters, by code. Assets with
// no type are listed too: this is where they are given one.
std::vector<BemCadastro> lerBensCadastro(db::Connection& conexao, const FiltroBem& filtro = {});

// The distinct acquisition years, newest first.
std::vector<int> anosDeAquisicao(db::Connection& conexao);

// What is wrong with an asset's classification, most serious first.
enum class SituacaoBem {
    Valida,
    SemCategoria,        // its account is not in the court's account-category table
    AgrupamentoInvalido, // nature, category, detailing and use are not a grouping of the court
};
// Without the grouping table the grouping is not judged.
SituacaoBem situacaoBem(const BemCadastro& bem, const TabelaAgrupamentoBem& agrupamento);

// The detailing codes the court accepts for the asset's nature and category; empty when the
// grouping table holds none.
std::optional<std::pair<int, int>> faixaDoBem(const BemCadastro& bem,
                                              const TabelaAgrupamentoBem& agrupamento);

// The notice under the grid for the asset: its text and whether it is drawn in red.
struct AvisoBem {
    QString texto;
    bool vermelho = false;
};
AvisoBem avisoDoBem(const BemCadastro& bem, const TabelaAgrupamentoBem& agrupamento);

struct AlteracaoTipo {
    enum class Resultado {
        Gravada,
        TipoInexistente, // "Tipo de Bem não existe.": nothing written
        Recusada,        // the database refused it: nothing written, 'erro' says why
    };
    Resultado resultado = Resultado::Gravada;
    std::optional<int> detalhamento; // of the new type, when written
    QString erro;
};

// Gives the asset 'codigoBem' the suite type 'tipo', in one transaction that first makes sure
// the type exists.
AlteracaoTipo alterarTipoBem(db::Connection& conexao, int codigoBem, int tipo);

// The asset after its type became 'tipo' with this detailing code (classification redone).
void aplicarTipo(BemCadastro& bem, int tipo, std::optional<int> detalhamento);

} // namespace kavro::patrimonio
