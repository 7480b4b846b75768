#pragma once
// The demo municipality: a KOLV.INI in local mode and the exercise, previous-exercise and
// chart-of-accounts databases of a small fictitious municipality. Deterministic; 'tamanho'
// scales the row counts so that benchmarks can ask for a large municipality.

#include "shell/db/connection.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace kavro::demo {

struct DemoOptions {
    std::filesystem::path pasta;
    int ano = 2024;
    int tamanho = 1; // 1 = small municipality; rows of the movement tables grow linearly
    std::string usuario = "NRXKOLV8";
    std::string senha = "wqzt";
};

struct DemoResultado {
    std::filesystem::path ini;
    std::filesystem::path exercicio, anterior, pcasp;
};

// The size of a large municipality: about 1,000,000 journal lines, 96,000 commitments,
// 197,000 settlements and 192,000 payments (of every entity) in the year, with its tenders,
// contracts, works, agreements and treasury movements in proportion.
constexpr int kTamanhoGrande = 400;

// Rows of a family at the demo's size: 'pequeno' at size 1 (the small demo the golden files
// are made from) and 'porTamanho' more for every size above it, so that every family grows in
// proportion to the size, each at the rate a large municipality has of it.
inline int escalar(const DemoOptions& o, int pequeno, int porTamanho) {
    return pequeno + porTamanho * (o.tamanho - 1);
}

// The budget's appropriations numbered 1 to this: forty for every size, at most 7,999, since
// the small demo's own appropriations of the tenders and of the special commitments are
// numbered from 8001 (and the appropriation typed without a source follows the last one).
inline int dotacoesDoOrcamento(const DemoOptions& o) {
    return std::min(40 * o.tamanho, 7999);
}

// The public works above the small demo's: one for every size, keyed from
// kPrimeiraObraAlem + 1, begun one month after the other.
constexpr std::int64_t kPrimeiraObraAlem = 1000;
inline int obrasAlemDaPequena(const DemoOptions& o) {
    return escalar(o, 0, 1);
}

// Fails (DemoError) when a database of the demo already exists: nothing is overwritten.
DemoResultado criarDemo(const DemoOptions& opcoes);

class DemoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills an exercise database of the demo; each area of the product adds its own rows.
struct DemoContexto {
    db::Connection& conexao;
    const DemoOptions& opcoes;
    int ano; // the exercise of this database
};
// Every area's rows of the exercise's database, each after the areas it reads.
void preencherBaseDoExercicio(const DemoContexto& contexto);
void preencherExercicio(const DemoContexto& contexto);
void preencherOrcamento(const DemoContexto& contexto);
// Persons not under the court's jurisdiction: the import's sources and the registry.
void preencherPessoas(const DemoContexto& contexto);
// What the chronological updater numbers: settlements and reversals of the first
// 'mesesComMovimento' months, works, agreement additives, authorisers, asset movements,
// plan actions and their alterations, and a small accounting journal.
void preencherSequencias(const DemoContexto& contexto, int mesesComMovimento = 12);
// What the updater's materialising routines select: the treasury with its receipts,
// payments and transfers, revenue collections, a funded debt, fuel issued to vehicles and
// the plan's goals and alterations; after the numbered families and the plan actions.
void preencherSelecoes(const DemoContexto& contexto, int mesesComMovimento = 12);
// What the treasury and payment selections read besides the bank movements: a monthly
// transfer to the chamber, a cash payment with its retention and its returned cheque, the
// deposits retained and given back, the returned bank cheques' split rows and an advance
// account; after the accounting chart and the commitments.
void preencherTesourariaSelecoes(const DemoContexto& contexto, int mesesComMovimento = 12);
// What the treasury files read besides the updater's movements: the banks' branches, the
// accounts' full names, sources, openings, changes and closings, the treasurer's mandate, the
// bank's clearing dates and the journal's opening balances of the cash and the banks; after
// the treasury selections and the registries sent once.
void preencherTesourariaArquivos(const DemoContexto& contexto);
// Laws and acts of the suite and the act registry with its court codes.
void preencherLeiAto(const DemoContexto& contexto);
// Official bodies, their publications, the secretaries' ordinances and end of office, the
// module responsibles; after the acts and the authorisers.
void preencherOrgaosOficiais(const DemoContexto& contexto);
// The funded debt, its laws in the act registry and the debt movements the updater numbers;
// after the acts.
void preencherDivida(const DemoContexto& contexto);
// The multi-year plan's registries and movement tables; after the plan actions and the acts.
void preencherPpa(const DemoContexto& contexto);
// The court's chart, the journal's opening balances and its selection, the revenue
// collections and the collection selection; after the journal of the sequences.
void preencherContabil(const DemoContexto& contexto);
// The registries declared once to the court with their sent marks; after the journal's
// accounts and the suppliers.
void preencherEnvio(const DemoContexto& contexto);
// Commitments and settlements as their court files read them; after the updater's rows.
void preencherEmpenhos(const DemoContexto& contexto);
// The previous exercise's settlements of the payables carried over into the exercise, as the
// carried-over settlement window reads them there; in the previous exercise's database.
void preencherRestosAnterior(const DemoContexto& contexto);
// The settled items, the settlements' descriptions and the tender's winners that the
// updater's quantity tables read; after the commitments.
void preencherSelecoesLiquidacao(const DemoContexto& contexto);
// The city hall's tenders and what the procurement files read of them; after the suppliers,
// the products, the agreements and the commissions' acts.
void preencherLicitacoes(const DemoContexto& contexto);
// The city hall's contracts, their parties, allocations and additive terms; after the tenders,
// the agreements, the suppliers and the person registry.
void preencherContratos(const DemoContexto& contexto);
// The city hall's public works, their inspectors, follow-ups, contract, action and commitment.
void preencherObras(const DemoContexto& contexto);
void preencherPcasp(db::Connection& conexao, const DemoOptions& opcoes);
// The daily allowances paid with the month's settlements, their law and their concession acts
// in the act registry; after the acts and the settlements.
void preencherPagamentos(const DemoContexto& contexto);
// The suite's financial document types and what their completion windows show of the
// transfers, cheques and collections; after the treasury.
void preencherTiposDocFinanceiro(const DemoContexto& contexto);
// The local file of the allowances' law, in the exercise's data folder.
void gravarLeiDiarias(const std::filesystem::path& pastaDados, int ano);
// The court's standard sources the demo uses, the application codes related to them and the
// LDO annexes of the exercise.
void preencherLdoLoa(const DemoContexto& contexto);
// The annual budget's totals, schedules and revenue projection; after the revenue allocations
// and the LDO's application codes.
void preencherLoa(const DemoContexto& contexto);
// Alterations of appropriations by decrees and their acts, revenue re-estimates and the
// budget law's authorisations for additional credits; after the acts, the budget and the
// revenue allocations.
void preencherAlteracoesOrcamento(const DemoContexto& contexto);
// The agreements' registers, situations, amendments and opening counterparts; after the
// sequences' agreement and the commitments' sources.
void preencherConvenios(const DemoContexto& contexto);
// The assets, vehicles and fuel stock; after the sequence and selection demos, whose assets,
// vehicles and requisitions it completes.
void preencherPatrimonio(const DemoContexto& contexto);
// The court's asset tables that the asset files read from the data folder.
void escreverTabelasPatrimonio(const std::filesystem::path& pastaDados);

} // namespace kavro::demo
