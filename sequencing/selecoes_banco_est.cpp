// Reversals of bank movements (`PR_MOVIMENTODIARIOBANCOEST`): a reversed payment cheque,
// pointing at the movement of the parcel it reverses, and a returned retention, pointing at
// the discount movement of its parcel when there is one.

#include "sequencing/selecoes.h"
#include "sequencing/selecoes_tesouraria.h"

namespace kavro::seq {

namespace {

#define CABECA                                                                                     \
    "SELECT CAST(:ENTIDADE AS VARCHAR(7)) AS IDPESSOA, CAST(:EXERCICIO AS VARCHAR(4)) AS ANO, "    \
    "M.CODIGO AS CODORIG, M.ANO AS ANOORIG, O.DTLAN, "
#define FIM(PRODU, CHEQORD)                                                                        \
    ", CAST(:MES AS VARCHAR(2)) AS MES, CAST(SUBSTRING(" PRODU " FROM 1 FOR 250) AS "              \
    "VARCHAR(250)) AS MOTIVO, P.PKEMP, P.NUMSUB, " CHEQORD " AS CHEQORD, O.REG AS ORDCAIREG, "     \
    "M.ORDCAIREG AS ORDCAIREG_ORIG "
#define FILTRO "WHERE " TES_DO_MES "AND " TES_BANCO("T") " AND " TES_SEM_SALDO " "
// The origin: the entity's movement of the parcel that the reversal parcel P reverses, found
// by the parcel's index alone.
#define ORIGEM(JUNCAO, DESCONTO)                                                                   \
    JUNCAO " PR_MOVIMENTODIARIOBANCO M ON M.IDPESSOA + 0 = :ENTIDADE AND M.PKEMP = P.PKEMP AND "   \
           "M.NUMSUB = P.NUMSUBA AND M.DESCONTO = '" DESCONTO "' "

// The amount normalisations leave two columns unnamed: the derived tables name them all.
#define COLUNAS                                                                                    \
    "(IDPESSOA, ANO, CODORIG, ANOORIG, DTLAN, DEBIT, CREDI, MES, MOTIVO, PKEMP, NUMSUB, CHEQORD, " \
    "ORDCAIREG, ORDCAIREG_ORIG)"

constexpr std::string_view kBancoEstorno =
    // A reversed cheque: no origin movement, no row.
    "SELECT * FROM (" CABECA TES_CREDITO_NORMALIZADO FIM("E.PRODU", "CQ.CHEQORD") TES_LINHA
    "INNER JOIN CHEQORD CQ ON CQ.CHEQORD = O.CHEQORD INNER JOIN SUBORD SO ON SO.ORDPG = "
    "CQ.ORDPG INNER JOIN DESPES E ON E.PKEMP = SO.PKEMP INNER JOIN DESDIS D ON D.FICHA = "
    "E.FICHA INNER JOIN DESSUB P ON P.PKEMP = SO.PKEMP AND P.NUMSUB = SO.NUMSUB " ORIGEM(
        "INNER JOIN", "N") FILTRO
    "AND CQ.VALOR < 0 AND E.TRANSFENTIDADE IS NULL AND " TES_SEM_DESCONTO
    " AND " TES_NAO_DEPOSITO("D")
    // A returned retention of a parcel, kept even without its discount movement.
    " UNION ALL SELECT DISTINCT X.* FROM (" CABECA TES_DEBITO_NORMALIZADO FIM("P.PRODU", "0")
        TES_LINHA "INNER JOIN ORDCRE OC ON OC.ORDCRE = O.ORDCRE INNER JOIN "
                  "RECEIT RC ON RC.ORDCRE = O.ORDCRE INNER JOIN RECDIS RD ON "
                  "RD.FICHA = RC.FICHA INNER JOIN DESCSUB DS ON DS.PKEMP = "
                  "RC.PKEMP AND DS.NUMSUB = RC.NUMSUB AND DS.FICHA = RC.FICHA "
                  "INNER JOIN DESSUB P ON P.PKEMP = RC.PKEMP AND P.NUMSUB = "
                  "RC.NUMSUB " ORIGEM("LEFT JOIN", "S") FILTRO
    "AND OC.VALOR < 0 AND OC.TRANSFENTIDADE IS NULL AND NOT " TES_DEPOSITO("RD") ") X " COLUNAS
                                                                                 ") U " COLUNAS;

#undef CABECA
#undef FIM
#undef FILTRO
#undef ORIGEM
#undef COLUNAS

} // namespace

const std::vector<RotinaMaterializada>& selecoesBancoEstorno() {
    static const std::vector<RotinaMaterializada> r{
        {"ATUALIZA_MOVIMENTODIARIOCONTABANCARIAEST", "ESTORNOMOVIMENTODIARIOCONTABANCARIA",
         "Estorno de Movimento Diário de Conta Bancária.", "PR_MOVIMENTODIARIOBANCOEST", "CODIGO",
         kDoMesEmDiante, kMesesAnteriores,
         "IDPESSOA, ANO, CODORIG, ANOORIG, DTLAN, DEBIT, CREDI, MES, MOTIVO, PKEMP, NUMSUB, "
         "CHEQORD, ORDCAIREG, ORDCAIREG_ORIG",
         kBancoEstorno,
         "S.DTLAN, S.ORDCAIREG, S.PKEMP, S.NUMSUB, S.CHEQORD, S.CODORIG, S.DEBIT, S.CREDI"},
    };
    return r;
}

} // namespace kavro::seq
