// "Diaria": the daily allowances settled in the month, each with the law that rules them and
// the act that granted it. The suite keeps them either in its advance requests or, before
// those, in `TCMCE_DIARIA` beside the settlement; `GETNOVOADIANTAMENTO` says which.

#include "engine/layout.h"
#include "modules/cadastros/campos_cadastros.h"
#include "modules/cadastros/leiato_diarias.h"
#include "modules/contabil/consultas_empenho.h"
#include "modules/contabil/numeracao_liquidacao.h"
#include "shell/util_texto.h"

#include <QFileInfo>

#include <optional>
#include <string>

namespace kavro::contabil {
namespace {
namespace KAVRO_UNICO {

using namespace engine;

// The allowance law has no table in the suite: without its file the clerk never entered it,
// and every line would go without its law. The file is then closed empty with the finding.
void leiDeDiariasInformada(Execucao& execucao, AchadosArquivo& achados) {
    const QString caminho = cadastros::caminhoLeiDiarias(execucao.sessao().pastaDados);
    const QString resolver = QStringLiteral("Acesse o menu Cadastros> Orçamento Financeiro> Lei "
                                            "Diárias e informe os dados necessários.");
    if (!QFileInfo::exists(caminho)) {
        achados.registrar(0, QStringLiteral("Arquivo de Lei de Diárias não encontrado!"), resolver);
        return;
    }
    try {
        cadastros::lerLeiDiarias(caminho);
    } catch (const cadastros::LeiDiariasError& e) {
        achados.registrar(0,
                          QStringLiteral("Arquivo de Lei de Diárias não pode ser lido: ") +
                              QString::fromUtf8(e.what()),
                          resolver);
    }
}

// The law that rules the allowances of the year: an ordinary law, else a decree.
std::string codigoLei(const Registro& r) {
    const auto& registro = cadastros::registroLeiAto(r.execucao());
    const std::string ano = r.contexto().exercicioTexto();
    const std::string tb(cadastros::kTbDiarias);
    for (const char* tipo : {"1", "5"})
        if (const auto c =
                registro.localizar("TIPO_COD;TB;EXCLUIDO_SIMAM;ANOINICIAL", {tipo, tb, "N", ano}))
            return std::to_string(*c);
    return {};
}

// The act that granted the allowance: the settlement's document of type '23'.
std::string codigoAtoConcessao(const Registro& r) {
    const std::string ato = r.aparado("ATOCONC");
    if (ato.empty()) return {};
    const auto c = cadastros::registroLeiAto(r.execucao())
                       .localizar("KOLV_CODIGO;TB;EXCLUIDO_SIMAM;ANOINICIAL",
                                  {ato, "VIEWLIQ_DOCFISCAL", "N", r.contexto().exercicioTexto()});
    return c ? std::to_string(*c) : std::string();
}

// The municipality's code without the state's two digits.
std::string municipio(const Registro& r) {
    const std::string ibge = r.aparado("IBGE");
    return ibge.size() > 2 ? ibge.substr(2, 5) : std::string();
}

void Diaria_MSG(const Registro& r, Achados& achados) {
    const QString resolver = QStringLiteral("MÓDULO CONTAS - LIQUIDAÇÃO - \r (EMPENHO Nº ") +
                             r.mensagem("NEMPG") + QStringLiteral(" E LIQUIDAÇÃO Nº ") +
                             r.mensagem("NUMSUB") + ")";
    if (util::Texto_Em_Branco(r.aparado("IBGE")))
        achados.registrar(QStringLiteral("Código do IBGE não informado na Diária."), resolver);
    if (util::Texto_Em_Branco(r.aparado("UF")))
        achados.registrar(QStringLiteral("UF não informado na Diária."), resolver);
    const auto inicio = r.data("DTINICIO"), fim = r.data("DTFIM");
    if (inicio && fim && *fim < *inicio)
        achados.registrar(
            QStringLiteral("A data Fim da Diária não pode ser menor que a data Inicial."),
            resolver);
    if (util::Texto_Em_Branco(r.aparado("ATOCONC")))
        achados.registrar(QStringLiteral("Ato de Concessão não informado como Documento Fiscal "
                                         "na liquidação."),
                          resolver);
}

// The act that granted the allowance of settlement 'l'.
std::string atoConcessao(const char* l) {
    return std::string("(SELECT MIN(K.NUMDOC) FROM VIEWLIQ_DOCFISCAL K WHERE K.PKEMP = ") + l +
           ".PKEMP AND K.NUMSUB = " + l + ".NUMSUB AND K.TIPODOC = '23')";
}

constexpr const char* kNovoAdiantamento = "(SELECT FIRST 1 G.VALOR FROM GETNOVOADIANTAMENTO G)";

// A column of the request's first or last leg ('ordem' "ASC" or "DESC").
std::string perna(const char* coluna, const char* ordem) {
    return std::string("(SELECT FIRST 1 V.") + coluna +
           " FROM ADIANT_SOLIC_VIAGEM V WHERE V.IDSOLIC = A.IDSOLIC ORDER BY V.DTSAIDA " + ordem +
           ", V.IDVIAGEM " + ordem + ")";
}

const std::string kConsulta =
    // The settlements of budget commitments with their allowance details.
    std::string("SELECT L.LIQSEQ_ORDCRONOL AS SEQ, EXTRACT(YEAR FROM P.DATAE) AS ANO,"
                " T.DT_SAIDA AS DTINICIO, T.DT_CHEGADA AS DTFIM, T.QTD AS QUANTIDADE, T.VLR_UNI,"
                " T.VLR_TOTAL, T.UF, T.CODCIDADE AS IBGE, CAST(SUBSTRING(T.MOTIVO FROM 1 FOR 250)"
                " AS VARCHAR(250)) AS OBJETIVO, ") +
    atoConcessao("L") + " AS ATOCONC, P.NEMPG, L.NUMSUB, EXTRACT(MONTH FROM L.DATAE) AS MES_LIQ" +
    kLiquidacaoEmpenho +
    " INNER JOIN TCMCE_DIARIA T ON T.PKEMP = L.PKEMP AND T.NUMSUB = L.NUMSUB"
    " WHERE COALESCE(" +
    kNovoAdiantamento +
    ", 'N') <> 'S' AND E.CODAUDESP = :ENTIDADE"
    " AND L.DATAE BETWEEN :INICIO_MES AND :FIM_MES AND L.VADEM > 0 AND D.EXTRA = 'N'"
    // The advance requests for allowances of the month, each with its settlement.
    " UNION ALL SELECT L.LIQSEQ_ORDCRONOL, EXTRACT(YEAR FROM P.DATAE),"
    " (SELECT MIN(V.DTSAIDA) FROM ADIANT_SOLIC_VIAGEM V WHERE V.IDSOLIC = A.IDSOLIC),"
    " (SELECT MAX(V.DTCHEGADA) FROM ADIANT_SOLIC_VIAGEM V WHERE V.IDSOLIC = A.IDSOLIC),"
    " COALESCE((SELECT SUM(S.QUANT) FROM ADIANT_SOLIC_DESPESA S WHERE S.IDSOLIC = A.IDSOLIC), 0),"
    // The allowance type's value where the suite prices expenses by type, else the amount
    // released for the request.
    " CASE WHEN EXISTS (SELECT 1 FROM ADIANT_SOLIC_DESPESA S WHERE S.IDDIAVLR IS NOT NULL)"
    " THEN COALESCE((SELECT FIRST 1 DT.VALOR FROM ADIANT_SOLIC_DESPESA S"
    " INNER JOIN DIARIA_VALOR DV ON DV.IDDIAVLR = S.IDDIAVLR"
    " INNER JOIN DIARIA_TIPO DT ON DT.IDDIATIPO = DV.IDDIATIPO WHERE S.IDSOLIC = A.IDSOLIC), 0)"
    " ELSE A.VALORLIBERADO END,"
    " COALESCE((SELECT SUM(S.VLRLIBER) FROM ADIANT_SOLIC_DESPESA S WHERE S.IDSOLIC ="
    " A.IDSOLIC), 0), " +
    perna("UFDESTINO", "ASC") +
    ", (SELECT FIRST 1 M.CODIGO FROM TABMUNICIPIO M WHERE M.NOMECIDADE = " +
    perna("DESTINO", "DESC") + " AND M.UF = " + perna("UFDESTINO", "DESC") +
    "), CAST(SUBSTRING(A.FINALIDADE FROM 1 FOR 250) AS VARCHAR(250)), " + atoConcessao("L") +
    ", P.NEMPG, A.NUMSUB, EXTRACT(MONTH FROM L.DATAE)"
    // A request's settlement through the settlements' index of requests (VIEWLIQ.IDSOLIC).
    " FROM ADIANT_SOLICITACAO A LEFT JOIN VIEWLIQ L ON L.IDSOLIC = A.IDSOLIC AND L.VADEM > 0"
    " LEFT JOIN DESPES P ON P.PKEMP = L.PKEMP LEFT JOIN DESDIS D ON D.FICHA = P.FICHA"
    " LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA WHERE COALESCE(" +
    kNovoAdiantamento +
    ", 'N') = 'S' AND E.CODAUDESP = :ENTIDADE AND A.TIPOSOLIC IN ('DM', 'DS')"
    " AND A.DATASOLIC BETWEEN :INICIO_MES AND :FIM_MES ORDER BY 12, 13";

const bool registrado = registrarLayout({
    .nome = "Diaria",
    .legenda = QStringLiteral("Diária"),
    .bloqueio = leiDeDiariasInformada,
    .consulta = kConsulta,
    .campos = {codigoEntidade(),
               numerado(N("nrLiquidacao", 9, "SEQ"), atualizacao("Liquidação", "MES_LIQ")),
               N("nrAnoEmpenho", 4, "ANO"), codigoEntidade("idPessoaLiquidacao"),
               S("nrLeiDiaria", 7, codigoLei), S("nrAtoConcessao", 7, codigoAtoConcessao),
               DTRACO("dtInicio", 10, "DTINICIO"), DTRACO("dtFim", 10, "DTFIM"),
               Q_1("qtDiarias", 3, "QUANTIDADE"), V("vlUnitario", 16, "VLR_UNI"),
               V("vlTotal", 16, "VLR_TOTAL"), N("cdMunicipio", 5, municipio), S("sgUF", 2, "UF"),
               N("tpDiaria", 2, fixo("99")), Bruto("dsObjetivo", "OBJETIVO")},
    .validarLinha = Diaria_MSG,
    .identificarLinha = identificacaoLiquidacao,
});

} // namespace KAVRO_UNICO
} // namespace
} // namespace kavro::contabil
