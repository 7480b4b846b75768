/*
 * Looks for agreements that would upset the month's file and records what it finds in the run's
 * log. The first query asks whether an agreement of the month lacks its chronological number; the
 * second walks the entity's agreements of any date and tests their sphere. Both start from the
 * same SQL text, which leaves out agreements with a transfer-system number, and report to one
 * findings object.
 */
#include "modules/contabil/convenio_verificacao.h"

#include "modules/contabil/convenios_comum.h"

#include "engine/achados.h"
#include "engine/consulta.h"
#include "shell/cp1252.h"
#include "shell/util_texto.h"

namespace kavro::contabil {

using namespace engine;

bool esferaValida(std::string_view esfera) {
    // The comparison is exact after Aparado: an empty text or a two-letter value fails.
    const std::string e = util::Aparado(esfera);
    return e == "E" || e == "M" || e == "X" || e == "F";
}

QString resolverCadastroConvenio(const QString& convenio) {
    return QStringLiteral("MÓDULO CONTAS - CADASTRO DE CONVÊNIO (CONVÊNIO Nº ") + convenio +
           QStringLiteral(")");
}

namespace {

// Ends inside the WHERE clause, so each step can append further AND conditions or an ORDER BY.
const std::string kSemNumeroSit =
    std::string(convenios::kConvenios) + convenios::kDaEntidade + convenios::kSemNumeroSit;

// Step 1: the agreements of the month must have their chronological number before the file
// orders them by it.
bool semNumeroCronologico(Execucao& e, AchadosArquivo& achados) {
    const ContextoRemessa& ctx = e.contexto();
    // Only existence matters, so one row is enough; the finding is registered with the fixed
    // number 1 instead of a row position.
    const SqlPosicional sql = compilarSql("SELECT FIRST 1 1" + kSemNumeroSit + convenios::kDoMes +
                                          " AND C.SEQ_ORDCRO IS NULL");
    auto c = e.leitura().query(sql.texto, sql.valores(ctx));
    if (!c.next()) return false;
    achados.registrar(1,
                      QStringLiteral("Atualização de código sequencial para o arquivo não foi "
                                     "realizado. "),
                      QStringLiteral("Execute o procedimento de atualização de sequência de "
                                     "códigos para o mês ") +
                          QString::fromStdString(ctx.mesTexto()) +
                          QStringLiteral(".\rMÓDULO KAVRO - ATU. SEQUÊNCIAS - CONVÊNIOS"));
    return true;
}

// Step 2: every agreement of the entity, whatever its date, with a sphere the court knows.
bool esferasDesconhecidas(Execucao& e, AchadosArquivo& achados) {
    ProgressSink& progresso = e.progresso();
    progresso.criar(QStringLiteral("Convênios"),
                    QStringLiteral("Aguarde: Verificando Inconsistências."));
    bool algum = false;
    long long linha = 0;
    const SqlPosicional sql =
        compilarSql("SELECT C.CONVENIO, C.TIPOESFERA" + kSemNumeroSit + " ORDER BY C.CONVENIO");
    auto c = e.leitura().query(sql.texto, sql.valores(e.contexto()));
    while (c.next() && !e.cancelada()) {
        // Counts valid rows too: if the third agreement by CONVENIO is the first bad one, its
        // finding carries 3.
        ++linha;
        // NULL is tested first, so a missing sphere is reported just like an unknown letter.
        if (!c.isNull(1) && esferaValida(c.text(1))) continue;
        achados.registrar(linha,
                          QStringLiteral("Tipo de Esfera não informado ou não existe na tabela "
                                         "padrão TipoEsferaGoverno do TCE. "),
                          resolverCadastroConvenio(
                              QString::fromStdString(cp1252ToUtf8(util::Aparado(c.text(0))))));
        algum = true;
    }
    // Reached after a cancellation as well; the answer then covers just the rows read so far.
    progresso.destruir();
    return algum;
}

} // namespace

// Either step's finding is an inconsistency: the answer covers both.
bool Convenio_INCONS(Execucao& e) {
    AchadosArquivo achados(e.log(), "Convenio", nullptr);
    // Both results are stored before they are combined, because a direct || would skip the second
    // step whenever the first found something.
    const bool semNumero = semNumeroCronologico(e, achados);
    const bool esferas = esferasDesconhecidas(e, achados);
    return semNumero || esferas;
}

} // namespace kavro::contabil
