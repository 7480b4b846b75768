#pragma once
// The materialising routines of the updater, one declaration each, grouped by family in
// the selecoes_*.cpp files.

#include "sequencing/atualiza_materializa.h"

#include <string_view>
#include <vector>

namespace kavro::seq {

// The payment and debt selections copy the month's bank movement numbers: the bank
// movement's own routine must have run for the month.
inline const Precondicao kMovimentoBancoDoMes{
    "SELECT FIRST 1 1 FROM PR_MOVIMENTODIARIOBANCO WHERE IDPESSOA = :ENTIDADE AND ANO = "
    ":EXERCICIO AND MES = :MES",
    "Execute a atualização de sequência de Movimento Diário de Conta Bancária para o mês.", false};

// Where a family's declarations live: each file offers its own list.
const std::vector<RotinaMaterializada>& selecoesDiario();
const std::vector<RotinaMaterializada>& selecoesArrecadacao();
const std::vector<RotinaMaterializada>& selecoesDivida();
const std::vector<RotinaMaterializada>& selecoesCombustivel();
const std::vector<RotinaMaterializada>& selecoesPlanejamento();
const std::vector<RotinaMaterializada>& selecoesBanco();
const std::vector<RotinaMaterializada>& selecoesBancoEstorno();
const std::vector<RotinaMaterializada>& selecoesCaixa();
const std::vector<RotinaMaterializada>& selecoesPagamentos();
const std::vector<RotinaMaterializada>& selecoesTransferencia();
const std::vector<RotinaMaterializada>& selecoesDepositos();
const std::vector<RotinaMaterializada>& selecoesConciliacao();
const std::vector<RotinaMaterializada>& selecoesLiquidacao();

// Nothing when no materialising routine has that name. The journal answers its monthly
// declaration; `diario` gives the one of each remittance kind.
const RotinaMaterializada* rotinaMaterializada(std::string_view nome);
// Every materialising routine of every family.
const std::vector<const RotinaMaterializada*>& rotinasMaterializadas();

enum class TipoDiario { Mensal, Abertura, Encerramento };
const RotinaMaterializada& diario(TipoDiario tipo);

// The usual scope of a numbered table: the entity's rows of the year from the run month
// on, and those before it.
inline constexpr std::string_view kDoMesEmDiante =
    "IDPESSOA = :ENTIDADE AND ANO = :EXERCICIO AND MES >= :MES";
inline constexpr std::string_view kMesesAnteriores =
    "IDPESSOA = :ENTIDADE AND ANO = :EXERCICIO AND MES < :MES";

} // namespace kavro::seq
