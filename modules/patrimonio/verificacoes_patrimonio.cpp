/*
 * Checks asset data against the court's rules and records each problem as a pair of texts: what is
 * wrong and where or how to correct it. Checks on a whole file run their own SQL through ler,
 * while the row checks read the Registro they are given. The grouping table is loaded once per run
 * and shared: verificarArquivoBem reports it when it cannot be read, and Bem_MSG then skips the
 * combination check silently. SaldoAnteriorBem_INCONS stands alone, opening its own findings and
 * comparing asset movements with the journal in two passes.
 */
#include "modules/patrimonio/verificacoes_patrimonio.h"

#include "engine/regra.h"
#include "modules/patrimonio/classificacao_bem.h"
#include "shell/cp1252.h"

#include <map>
#include <memory>

namespace kavro::patrimonio {
namespace {

using namespace engine;

// Turns the named parameters of the SQL, such as :EXERCICIO, into positional ones and binds their
// values from the context of the run, so callers pass no values themselves.
db::Cursor ler(Execucao& e, std::string_view sql) {
    const SqlPosicional p = compilarSql(sql);
    return e.leitura().query(p.texto, p.valores(e.contexto()));
}

QString texto(const db::Cursor& c, int i) {
    return fromCp1252(c.text(i)).trimmed();
}

// "\r(CHAPA Nº 001/123)": the group zero-filled to three digits and the tag.
QString chapa(const Registro& r) {
    // The padding only widens: group "7" becomes "007", while a group of four digits is kept
    // whole.
    return QStringLiteral("(CHAPA Nº ") + r.mensagem("CODIGO_GRU_PAT").rightJustified(3, '0') +
           "/" + r.mensagem("CHAPA_PAT") + ")";
}

// The separator goes between the plate and the word DESCRIÇÃO; it is read as UTF-8, and callers
// pass " " or ", ".
QString ondeVeiculo(const Registro& r, const char* separador) {
    return QStringLiteral("MÓDULO COMPRAS - CADASTRO DE VEÍCULOS. \r(PLACA Nº ") +
           r.mensagem("PLACA") + QString::fromUtf8(separador) + QStringLiteral("DESCRIÇÃO ") +
           r.mensagem("MODELO") + ")";
}

// One of the two balance rules: the journal's opening totals of the accounts that begin with
// one of 'prefixos' against the movements of earlier years on the same accounts.
bool regraSaldoAnterior(Execucao& e, AchadosArquivo& achados,
                        const std::map<std::string, db::Decimal>& movimentos, const char* prefixos,
                        bool debitos, const QString& regra, const QString& contasDoResolver) {
    // The sign follows the nature of the accounts. With debits of 1000.00 and credits of 200.00,
    // debitos = true gives 800.00 and debitos = false gives -800.00. Both sums are cast to two
    // decimals so that they compare exactly with the movements.
    const char* debito = "CAST(COALESCE(SUM(C.DEBIT), 0) AS NUMERIC(18,2))";
    const char* credito = "CAST(COALESCE(SUM(C.CREDI), 0) AS NUMERIC(18,2))";
    // The text of prefixos is pasted into the IN list, so it must be quoted SQL literals of four
    // characters each, the length SUBSTRING takes from the account. Entity, year and month are
    // bound as parameters.
    const std::string sql =
        std::string("SELECT TRIM(C.BALCO), ") + (debitos ? debito : credito) + " - " +
        (debitos ? credito : debito) +
        " FROM CONDIA_TCE C INNER JOIN TABEMPRESA E ON E.EMPRESA = C.UG"
        " WHERE E.CODAUDESP = :ENTIDADE AND C.IE IN (0, 1)"
        " AND EXTRACT(YEAR FROM C.DATAE) = :EXERCICIO AND EXTRACT(MONTH FROM C.DATAE) = :NUMERO_MES"
        " AND SUBSTRING(C.BALCO FROM 1 FOR 4) IN (" +
        prefixos + ") GROUP BY 1 ORDER BY 1";
    bool algum = false;
    long long linha = 0;
    // The journal drives the loop: an account is compared when the journal returns a row for it in
    // the month.
    for (auto c = ler(e, sql); c.next();) {
        // Counts matching accounts as well, so the number logged is the account's position in the
        // query: if only the third one differs, it is logged as 3.
        ++linha;
        const std::string conta = c.text(0);
        const db::Decimal diario = c.decimal(1);
        const auto it = movimentos.find(conta);
        // An account without earlier movements counts as 0.00, so it passes only if the journal's
        // balance is zero too.
        const db::Decimal movimento = it == movimentos.end() ? db::Decimal(0, 2) : it->second;
        // There is no tolerance: 1500.00 against 1500.01 is already a finding.
        if (movimento == diario) continue;
        algum = true;
        const QString qconta = QString::fromLatin1(conta);
        achados.registrar(
            linha,
            regra + QStringLiteral("A soma da conta contábil ") + qconta +
                QStringLiteral(" com o valor ") + formatoMoeda(movimento) +
                QStringLiteral(" é diferente ") + "\r" + QStringLiteral(" do total de ") +
                (debitos ? QStringLiteral("(Débitos - Créditos)")
                         : QStringLiteral("(Créditos - Débitos)")) +
                QStringLiteral(" da conta ") + qconta + QStringLiteral(" com o valor ") +
                formatoMoeda(diario) + QStringLiteral(" contabilizados ") + "\r" +
                QStringLiteral(" no módulo Diário para o Saldo de Balanço."),
            QStringLiteral(" 1 - Verifique os valores informados de Débito e Crédito para as "
                           "contas ") +
                contasDoResolver +
                QStringLiteral(" \r     do módulo Diário Razão.\r 2 - Verifique os movimentos "
                               "dos bens relacionados a conta contábil ") +
                qconta + QStringLiteral(" no módulo Patrimônio. ") + "\r" +
                QStringLiteral(" É possível que os movimentos de exercício anterior do "
                               "patrimônio do KOLV não estejam iguais ") +
                "\r" + QStringLiteral(" aos movimentos lançados no SIM AM 2012."));
    }
    return algum;
}

} // namespace

// The result comes from comparing the number of findings before and after the query, so findings
// already in achados do not make it true. In the SQL, a null code and a code of 0 both count as
// not filled in, and EXISTS leaves out types that no asset uses.
bool Bem_MSGDETALHE(Execucao& e, AchadosArquivo& achados) {
    ProgressoRegra progresso(e, QStringLiteral("Bem Patrimonial."));
    const long long antes = achados.quantos();
    long long linha = 0;
    for (auto c = ler(e, "SELECT T.CODIGO_TIP, T.DESCRICAO_TIP FROM PT_CADTIP T"
                         " WHERE COALESCE(T.CODIGO_TCE_TIP, 0) = 0"
                         " AND EXISTS (SELECT 1 FROM PT_CADPAT P"
                         "  WHERE P.CODIGO_TIP_PAT = T.CODIGO_TIP)"
                         " ORDER BY T.CODIGO_TIP");
         c.next();)
        achados.registrar(++linha,
                          QStringLiteral("Tipo de Detalhamento do Bem não preenchido no cadastro "
                                         "de Tipo de Bem. \rEsse tipo está vinculado ao menos a "
                                         "um Bem."),
                          QStringLiteral("MÓDULO KAVRO - RELACIONAMENTO DE TIPO DE BEM. \r(TIPO "
                                         "CÓDIGO: ") +
                              texto(c, 0) + "\r" + QStringLiteral("(TIPO NOME: ") + texto(c, 1) +
                              ")");
    return achados.quantos() > antes;
}

// The loader runs when the key is first asked for, and release() hands the table over to the run.
// The outcome of carregar is not reported here, so callers must test carregada() before relying on
// the table.
const TabelaAgrupamentoBem& agrupamentoDaExecucao(Execucao& e) {
    return e.compartilhado<TabelaAgrupamentoBem>("patrimonio.agrupamento", [&e] {
        auto t = std::make_unique<TabelaAgrupamentoBem>();
        t->carregar(e.sessao().pastaDados);
        return t.release();
    });
}

void verificarArquivoBem(Execucao& e, AchadosArquivo& achados) {
    // The result is not needed, since the findings are already in achados and the table check
    // below runs either way.
    Bem_MSGDETALHE(e, achados);
    const TabelaAgrupamentoBem& tabela = agrupamentoDaExecucao(e);
    if (tabela.carregada()) return;
    achados.registrar(
        0,
        QStringLiteral("Tabela do TCE ") + QString::fromLatin1(kArquivoAgrupamentoBem) +
            (tabela.estado() == EstadoTabela::Ausente
                 ? QStringLiteral(" não encontrada na pasta de dados.")
                 : QStringLiteral(" ilegível na pasta de dados.")) +
            QStringLiteral(" \rA combinação entre Natureza, Categoria, Detalhamento e Utilização "
                           "dos bens não foi verificada."),
        QStringLiteral("MÓDULO KAVRO - ARQUIVOS AUXILIARES (TABDEF). \rCopie o arquivo da "
                       "atualização das tabelas do TCE para a pasta de dados do exercício."));
}

void Bem_MSG(const Registro& r, Achados& achados) {
    // Does not return after this finding: a row without a type goes on to the combination check
    // and may get a second one.
    if (r.nulo("CODIGO_TIP"))
        achados.registrar(QStringLiteral("Bem sem Tipo de Bem informado ou com Tipo de Bem "
                                         "inexistente no cadastro de Tipo de Bem."),
                          QStringLiteral("MÓDULO PATRIMÔNIO - CADASTRO DE BENS \r") + chapa(r) +
                              QStringLiteral(" (CÓDIGO ") + r.mensagem("CODIGO_PAT") + ")");
    const TabelaAgrupamentoBem& tabela = agrupamentoDaExecucao(r.execucao());
    // verificarArquivoBem reports the unreadable table once for the file; reporting it here would
    // repeat it for each asset.
    if (!tabela.carregada()) return;
    // The four codes are derived from the asset's origin, its account and the court code of its
    // type, and are looked up together: four codes that are valid one by one still fail if the
    // table lacks that combination.
    const ClassificacaoBem c = classificarBem(r.aparado("ORIG_PAT"), r.aparado("CODIGO_CPL_PAT"),
                                              r.aparado("CODIGO_TCE_TIP"));
    if (tabela.contem(c.natureza, c.categoria, c.detalhamento, c.utilizacao)) return;
    auto q = [](const std::string& s) { return QString::fromLatin1(s); };
    achados.registrar(
        QStringLiteral("A combinação entre (idTipoNaturezaBem, idTipoCategoriaBem, "
                       "idTipoDetalhamentoBem e idTipoUtilizacaoBem) \rdeclarada na linha ") +
            QString::number(r.posicao()) +
            QStringLiteral(" da tabela (Bem) não pode ser diferente das possibilidades "
                           "existentes ") +
            "\r" + QStringLiteral("na tabela (TipoAgrupamentoBem).") + "\r" +
            QStringLiteral("Conta Contábil Nº ") + r.mensagem("CODIGO_CPL_PAT") + "\r" +
            QStringLiteral("Tipo da Natureza Nº ") + q(c.natureza) + "\r" +
            QStringLiteral("Tipo da Categoria Nº ") + q(c.categoria) + "\r" +
            QStringLiteral("Tipo do Detalhamento Nº ") + q(c.detalhamento) + "\r" +
            QStringLiteral("Tipo de Utilização Nº ") + q(c.utilizacao),
        "\r" + chapa(r) + "\r" + QStringLiteral("AS POSSÍVEIS SOLUÇÕES SÃO: ") + "\r" +
            QStringLiteral(" 1 - VERIFIQUE NO KAVRO, TIPO DE BEM SE O CÓDIGO DO TIPO DO TCE "
                           "INFORMADO ESTÁ CORRETO.") +
            "\r\r" +
            QStringLiteral(" 2 - VERIFIQUE SE É NECESSÁRIO CRIAR MAIS OPÇÕES DE TIPO DE BEM NO "
                           "KOLV PARA ") +
            "\r" +
            QStringLiteral("     VINCULAR O TIPO DE DETALHAMENTO DO TCE E INFORMAR O NOVO TIPO "
                           "NO CADASTRO DO BEM.") +
            "\r\r" +
            QStringLiteral(" 3 - VERIFIQUE NO MÓDULO PATRIMÔNIO, CADASTRO DE BENS SE O NÚMERO "
                           "DA CONTA CONTÁBIL INFORMADO ESTÁ CORRETO."));
}

// The three checks are independent, so a vehicle lacking FIPE code, Renavam and asset code gets
// three findings.
void VeiculoEquipamento_MSG(const Registro& r, Achados& achados) {
    if (r.aparado("FIPE_CODMODELO").empty())
        achados.registrar(QStringLiteral("Código FIPE do veículo não foi informado."),
                          ondeVeiculo(r, " "));
    if (r.aparado("RENAVAM").empty())
        achados.registrar(QStringLiteral("Número do Renavam do veículo não foi informado."),
                          ondeVeiculo(r, ", "));
    if (r.aparado("CODIGO_BEM_PAR").empty())
        achados.registrar(QStringLiteral("Veículo não possui código de Bem Patrimonial "
                                         "informado."),
                          ondeVeiculo(r, ", "));
}

void LocalizacaoImovel_MSG(const Registro& r, Achados& achados) {
    const QString onde = QStringLiteral("MÓDULO PATRIMÔNIO - CADASTRO DE BENS \r(CÓDIGO ") +
                         r.mensagem("CODIGO_PAT") + ")";
    // Nine characters is the longest number accepted: "123456789" passes and "1234567890" is
    // reported.
    if (r.mensagem("NUMERO_RUA_PAT").size() >= 10)
        achados.registrar(QStringLiteral("O número da rua excedeu 9 caracteres."), onde);
    // Exactly 20 characters still pass; 21 are reported.
    if (fromCp1252(r.texto("COMP_RUA_PAT")).size() > 20)
        achados.registrar(QStringLiteral("A descrição do complemento do endereço excedeu 20 "
                                         "caracteres."),
                          onde);
}

// Sums the movements per account once and lets both rules look up the same map. The account is
// trimmed here and in the journal query, because the lookup needs identical text. Only years
// before the current one count: for 2012, movements up to the end of 2011.
bool SaldoAnteriorBem_INCONS(Execucao& e) {
    ProgressoRegra progresso(e, QStringLiteral("Saldo Anterior dos Bens."));
    AchadosArquivo achados(e.log(), "SaldoAnteriorBem", nullptr);
    std::map<std::string, db::Decimal> movimentos;
    for (auto c =
             ler(e, "SELECT TRIM(P.CODIGO_CPL_PAT),"
                    " CAST(SUM(COALESCE(M.VALOR_MOV, 0)) AS NUMERIC(18,2))"
                    " FROM PT_MOVBEM M INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = M.CODIGO_PAT_MOV"
                    " INNER JOIN PT_CADPATS S ON S.CODIGO = P.CODIGO_SET_PAT"
                    " INNER JOIN PT_CADPATD D ON D.CODIGO_DES = S.CODIGO_DES_SET"
                    " WHERE D.EMPRESA_DES = :EMPRESA"
                    " AND EXTRACT(YEAR FROM M.DATA_MOV) < :EXERCICIO GROUP BY 1");
         c.next();)
        movimentos[c.text(0)] = c.decimal(1);
    // Both results are computed before they are combined; calling the rules inside the || would
    // skip the second as soon as the first found a difference.
    const bool ativos = regraSaldoAnterior(
        e, achados, movimentos, "'1231', '1232', '1241', '1242', '1243'", true,
        QStringLiteral("REGRA 5075: "), QStringLiteral("1231, 1232, 1241, 1242 e 1243"));
    // These accounts are compared as credits minus debits, the reverse of the first group.
    const bool depreciacao = regraSaldoAnterior(
        e, achados, movimentos, "'1238', '1239', '1248', '1249'", false,
        QStringLiteral("REGRA 5076: "), QStringLiteral("1238, 1239 , 1248 e 1249"));
    return ativos || depreciacao;
}

} // namespace kavro::patrimonio
