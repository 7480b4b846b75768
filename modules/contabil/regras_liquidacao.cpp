/*
 * Runs four settlement rules of two kinds. Rules 5179 and 5180 compare one total of the month with
 * the journal and log at most one finding, while 5181 and 5182 go settlement by settlement and may
 * log many. The public functions only choose the filters, sign and texts; the helpers above them
 * read, compare and record. Each rule answers true when it logged something.
 */
#include "modules/contabil/regras_liquidacao.h"

#include "engine/achados.h"
#include "engine/regra.h"
#include "modules/contabil/consultas_empenho.h"
#include "modules/contabil/diario_tce.h"
#include "modules/contabil/regras_diario.h"
#include "shell/cp1252.h"

#include <vector>

namespace kavro::contabil {
namespace {

using engine::formatoMoeda;

const QString kTituloLiquidacao = QStringLiteral("Liquidação");

// Settlements of unprocessed payables: the processed ones are settled when carried over.
std::string somaLiquidacoes(const char* classificacao) {
    // A null RPROC counts as 'N', so the settlement stays in the sum. The classification is joined
    // in as a bare condition and must begin with a space.
    return std::string("SELECT SUM(L.VADEM)") + kLiquidacaoEmpenho + " WHERE" + kLiquidacaoDoMes +
           " AND" + classificacao + " AND COALESCE(D.RPROC, 'N') = 'N'";
}

// Adds the progress display around compararComDiario, which does the comparison and the logging.
// In descricao, "%1" receives the settlements' total, and the journal's total follows its last
// character.
bool comparaComDiario(engine::Execucao& execucao, const std::string& liquidacoes,
                      const std::string& diario, const QString& descricao,
                      const QString& aposSegundo, const QString& resolver) {
    engine::ProgressoRegra progresso(execucao, kTituloLiquidacao);
    const bool diferente = compararComDiario(
        execucao, "Empenho", {liquidacoes, diario, descricao, aposSegundo, resolver});
    progresso.inc();
    return diferente;
}

// A settlement (or reversal) and the total of all its documents of the same sign; one that
// has no document stands for itself and always matches.
struct TotalDocumentos {
    // Both amounts keep their sign, so they are negative for a reversal.
    db::Decimal valor, documentos;
    bool temDocumentos = false;
    QString nempg, tpem, numsub;
};

// Reads the month's settlements of one sign, each with the sum of its documents of that same sign.
// A settlement of 100 with documents of 60, 40 and -10 gets 100 here; the -10 counts only when
// reversals are read. A settlement of zero appears in neither reading.
std::vector<TotalDocumentos> totaisDocumentos(engine::Execucao& execucao, bool estornos) {
    const char* sinal = estornos ? " < 0" : " > 0";
    // The two subselects stay separate because a join with both tables would repeat the rows of
    // one for each row of the other and inflate the sums. Types '1' and '01' are left out of the
    // second one only.
    const std::string sql =
        std::string("SELECT L.VADEM, P.NEMPG, P.TPEM, L.NUMSUB,"
                    " (SELECT SUM(N.VALOR) FROM NOTA N WHERE N.PKEMP = L.PKEMP"
                    "  AND N.NUMSUB = L.NUMSUB AND N.VALOR") +
        sinal +
        ") AS NOTAS,"
        " (SELECT SUM(K.VALORDOC) FROM VIEWLIQ_DOCFISCAL K WHERE K.PKEMP = L.PKEMP"
        "  AND K.NUMSUB = L.NUMSUB AND K.TIPODOC NOT IN ('1', '01') AND K.VALORDOC" +
        sinal + ") AS DOCUMENTOS" + kLiquidacaoEmpenho + " WHERE" + kLiquidacaoDoMes +
        " AND L.VADEM" + sinal + " ORDER BY L.LIQSEQ_ORDCRONOL, L.PKEMP, L.NUMSUB";
    // The named parameters become positional, and the values must come from this same compiled
    // object to keep their order.
    const engine::SqlPosicional posicional = engine::compilarSql(sql);
    std::vector<TotalDocumentos> totais;
    auto c = execucao.leitura().query(posicional.texto, posicional.valores(execucao.contexto()));
    while (c.next()) {
        TotalDocumentos t;
        t.valor = c.decimal(0);
        // Columns are read by position, so a change to the select list has to be followed here.
        t.nempg = fromCp1252(c.text(1)).trimmed();
        t.tpem = fromCp1252(c.text(2)).trimmed();
        t.numsub = fromCp1252(c.text(3)).trimmed();
        // SUM over no rows gives null, so two nulls mean that the settlement has no document; one
        // value is enough to have some.
        t.temDocumentos = !c.isNull(4) || !c.isNull(5);
        t.documentos = c.decimal(4) + c.decimal(5);
        totais.push_back(t);
    }
    return totais;
}

// Rules 5181 and 5182: the documents of a settlement are compared together, an invoice and
// another document adding up to the settlement's value.
bool comparaDocumentos(engine::Execucao& execucao, bool estornos, const char* arquivo,
                       const QString& titulo, const QString& descricao) {
    engine::ProgressoRegra progresso(execucao, titulo);
    const std::vector<TotalDocumentos> totais = totaisDocumentos(execucao, estornos);
    // The list is read in full before the loop, which gives the progress its total.
    progresso.total(static_cast<long long>(totais.size()));
    engine::AchadosArquivo achados(execucao.log(), arquivo, nullptr);
    long long linha = 0;
    for (const TotalDocumentos& t : totais) {
        // Cancelling keeps the findings already logged, and the answer below still reflects them.
        if (execucao.cancelada()) break;
        // Counts matching settlements too, so the record number is the position in the ordered
        // query: if only the third differs, its finding has record 3.
        ++linha;
        progresso.inc();
        const db::Decimal documentos = t.temDocumentos ? t.documentos : t.valor;
        if (documentos == t.valor) continue;
        // The documents' total fills "%1" and the settlement's value "%2". An invoice of 60 and
        // another document of 30 for a settlement of 100 are reported as 90 against 100.
        achados.registrar(
            linha, descricao.arg(formatoMoeda(documentos), formatoMoeda(t.valor)),
            QStringLiteral(" Verifique os documentos fiscais da liquidação do módulo Contas.\r"
                           "MÓDULO CONTAS - LIQUIDAÇÕES \r (EMPENHO Nº: ") +
                t.nempg + QStringLiteral(" TIPO: '") + t.tpem +
                QStringLiteral("'  LIQUIDAÇÃO Nº: ") + t.numsub + ")");
    }
    return achados.algum();
}

} // namespace

// Budget and carried-over settlements are added together, so the journal side must take both
// account groups, 6221303 and 6313, as well.
bool Regra5179_Liquidacao(engine::Execucao& execucao) {
    return comparaComDiario(
        execucao, somaLiquidacoes(kOrcamentarioOuResto),
        creditosMenosDebitos("(C.BALCO STARTING WITH '6221303' OR C.BALCO STARTING WITH '6313')"
                             " AND C.EVENTO IN ('3.R.004', '3.R.009', '3.R.018', '3.R.023',"
                             " '3.R.054')"),
        QStringLiteral("REGRA 5179: A soma das Liquidações com o valor %1 é diferente \r do total "
                       "de (Créditos - Débitos) da conta 6.2.2.1.3.03 (CRÉDITO EMPENHADO "
                       "LIQUIDADO A PAGAR) \r e conta 6.3.1.3 (RP NÃO PROCESSADOS LIQUIDADOS A "
                       "PAGAR) com o valor "),
        QStringLiteral(" contabilizado no módulo Diário."),
        QStringLiteral(" 1 - Verifique os valores informados de Débito e Crédito para as contas "
                       "iniciadas com 6.2.2.1.3.03 ou 6.3.1.3 \r do módulo Diário Razão.\r 2 - "
                       "Verifique a movimentação de Liquidação para o mês de referência dentro "
                       "do Módulo Contas. "));
}

// Narrows rule 5179 to the carried-over part: one account group and the single event '3.R.054'.
// The same difference there can therefore raise both rules.
bool Regra5180_Liquidacao(engine::Execucao& execucao) {
    return comparaComDiario(
        execucao, somaLiquidacoes(kRestoAPagar),
        creditosMenosDebitos("C.BALCO STARTING WITH '6313' AND C.EVENTO = '3.R.054'"),
        QStringLiteral("REGRA 5180: A soma da Liquidações de Restos a Pagar com o valor %1 é "
                       "diferente \r do total de (Créditos - Débitos) da conta 6.3.1.3 (RP NÃO "
                       "PROCESSADOS LIQUIDADOS A PAGAR) \r com o valor "),
        QStringLiteral(" contabilizado no módulo Diário."),
        QStringLiteral(" 1 - Verifique os valores informados de Débito e Crédito para a conta "
                       "iniciada com 6.3.1.3 \r do módulo Diário Razão.\r 2 - Verifique a "
                       "movimentação de Liquidação de RAP para o mês de referência dentro do "
                       "Módulo Contas. "));
}

// Takes only settlements above zero; the reversals are left to rule 5182.
bool Regra5181_Liquidacao(engine::Execucao& execucao) {
    return comparaDocumentos(
        execucao, false, "Empenho", kTituloLiquidacao,
        QStringLiteral("REGRA 5181: A soma dos documentos fiscais da Liquidação com o valor "
                       "%1\r é diferente da liquidação com o valor %2."));
}

// Compares negative amounts with each other: a reversal of -50 matches documents of -30 and -20.
bool Regra5182_EstornoLiquidacao(engine::Execucao& execucao) {
    return comparaDocumentos(
        execucao, true, "Liquidacao", QStringLiteral("Estorno de Liquidação"),
        QStringLiteral("REGRA 5182: A soma dos documentos fiscais do Estorno da Liquidação com o "
                       "valor %1\r é diferente do Estorno da liquidação com o valor %2."));
}

} // namespace kavro::contabil
