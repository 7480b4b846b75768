#pragma once
// The items of the chronological updater, in the fixed order a run takes them: each
// ticked item runs its routines. Items whose row selections are not built yet are
// refused ("não implementado") instead of running half a family.

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace kavro::seq {

enum class Item {
    CkViewliqQuant,
    CkViewliqQuantEst,
    CkEmpenhosAN,
    CkLiquidacao,
    CkLiquidacaoAN,
    CkDocFiscalEst,
    CkAcao,
    CkIndicador,
    CkDiario,
    CkDiario_Caixa,
    CkDiario_Banco,
    CkDiario_BancoEst,
    CkDiario_CaixaEst,
    CkAcao_NCorr,
    CkPagamentos,
    CkPagamentosAN,
    CkMovReal,
    CkDepRestitu,
    CkDepRestituEst,
    CkTransfRepasse,
    CkConvenio,
    CkAditConv,
    CkIntervencao,
    CkAutoriz,
    CkIngAtuDivida,
    CkEstIngAtuDivida,
    CkBaixaDivida,
    CkBaixaDividaEst,
    CkMovimentoProgr,
    CkConsComb,
    CkDiarioArrec,
    CkDiarioArrecEst,
    CkConciliacao,
    CkMovBem,
};

struct DescricaoItem {
    Item item;
    std::string_view nome;                 // the check box's name: "CkLiquidacao"
    const char* legenda;                   // its caption (UTF-8): "Liquidação"
    std::vector<std::string_view> rotinas; // `ATUALIZA_...`, in the order they run
    bool implementado;
};

// Every item, in run order.
const std::vector<DescricaoItem>& itensAtualizacao();
const DescricaoItem& descricao(Item item);
// By check box name, without regard to case.
std::optional<Item> itemPorNome(std::string_view nome);

inline const QString kNaoImplementado = QStringLiteral("não implementado");

} // namespace kavro::seq
