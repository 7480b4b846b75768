/*
 * Loads, checks, saves and deletes rows of CAD_LEISDIVERSAS, and supplies the fixed choice lists
 * for their scope and document type. A save runs campoVazio first, so a document with a required
 * field missing is refused before a transaction is opened. CODLEI then decides the path: 0 inserts
 * under a new code, another value updates the row of that code. The functions keep no state
 * between calls apart from the two constant lists, and each write is one transaction on the
 * caller's connection.
 */
#include "modules/cadastros/leisdiversas.h"

#include "modules/cadastros/valores_cadastro.h"
#include "shell/cp1252.h"

#include <stdexcept>

namespace kavro::cadastros {

using namespace valores;

const std::vector<std::pair<QString, QString>>& escoposLeisDiversas() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The codes are text because MODULO is stored as text.
    static const std::vector<std::pair<QString, QString>> r{
        {QStringLiteral("LOA"), QStringLiteral("3")},
        {QStringLiteral("PMS"), QStringLiteral("4")},
        {QStringLiteral("ECA/FMDCA"), QStringLiteral("5")},
        {QStringLiteral("Fundo Especial - Legislativo"), QStringLiteral("6")},
        {QStringLiteral("Instrumento de Programação Financeira"), QStringLiteral("7")},
        {QStringLiteral("Plano PLACIC"), QStringLiteral("9")},
        {QStringLiteral("Orçamento Anual de Consórcios Públicos"), QStringLiteral("55")},
        {QStringLiteral("Comissão de Recebimento de Bens"), QStringLiteral("16")},
        {QStringLiteral("Ato de Fixação/Refixação dos Subsídios dos Agentes Políticos"),
         QStringLiteral("59")},
        {QStringLiteral("Descarte de Número de Licitação"), QStringLiteral("57")},
        {QStringLiteral("Orçamentos de Obras Públicas"), QStringLiteral("38")},
    };
    return r;
}

const std::vector<std::pair<QString, int>>& tiposDocumentoLeisDiversas() {
    static const std::vector<std::pair<QString, int>> r{
        {QStringLiteral("Lei Ordinária"), 1},
        {QStringLiteral("Decreto "), 2},
        {QStringLiteral("Resolução "), 9},
        {QStringLiteral("Portaria"), 6},
        {QStringLiteral("Orçamento base (execução direta) ou do edital (execução indireta)"), 104},
        {QStringLiteral("Planilha Orçamentária Contratada"), 105},
        {QStringLiteral("Planilha Orçamentária Aditivo"), 106},
        {QStringLiteral("Termo de Paralisação"), 107},
        {QStringLiteral("Termo(s) de Recebimento Definitivo"), 108},
    };
    return r;
}

std::vector<LeiDiversa> carregarLeisDiversas(db::Connection& conexao) {
    std::vector<LeiDiversa> r;
    // The loop below reads columns by position, so a column added or moved here must shift the
    // indexes there too.
    auto c = conexao.query(
        "SELECT CODLEI, LEI, DTLEI, ANOLEI, DTPUB, ANOINI, ANOFIM, DTENVIO, DTAPROV, VEICPUB,"
        " JUSTIFICA, MODULO, DESCR_ANEXO, TIPO_ANEXO FROM CAD_LEISDIVERSAS ORDER BY CODLEI");
    while (c.next()) {
        LeiDiversa l;
        l.CODLEI = static_cast<int>(c.integer(0));
        l.LEI = texto(c, 1);
        l.DTLEI = data(c, 2);
        l.ANOLEI = texto(c, 3);
        l.DTPUB = data(c, 4);
        l.ANOINI = texto(c, 5);
        l.ANOFIM = texto(c, 6);
        l.DTENVIO = data(c, 7);
        l.DTAPROV = data(c, 8);
        l.VEICPUB = texto(c, 9);
        // The text is kept as Windows-1252 bytes in a blob; gravarLeiDiversa does the reverse
        // conversion.
        l.JUSTIFICA = fromCp1252(c.blob(10));
        l.MODULO = texto(c, 11);
        l.DESCR_ANEXO = texto(c, 12);
        // A NULL leaves the optional empty, which keeps "no type chosen" apart from a real code.
        if (!c.isNull(13)) l.TIPO_ANEXO = static_cast<int>(c.integer(13));
        r.push_back(std::move(l));
    }
    return r;
}

// Reports only the first failure, in the order number, date, justification. Text is trimmed before
// the test, so a number of three blanks counts as empty, and a date that is present but invalid
// counts as missing.
std::optional<CampoVazio> campoVazio(const LeiDiversa& lei) {
    if (lei.LEI.trimmed().isEmpty())
        return CampoVazio{CampoLeiDiversa::Numero,
                          QStringLiteral("Campo Número da Lei Obrigatório!")};
    if (!lei.DTLEI || !lei.DTLEI->isValid())
        return CampoVazio{CampoLeiDiversa::Data, QStringLiteral("Campo Data da Lei Obrigatório!")};
    if (lei.JUSTIFICA.trimmed().isEmpty())
        return CampoVazio{CampoLeiDiversa::Justificativa,
                          QStringLiteral("Campo Justificativa Obrigatório!")};
    return std::nullopt;
}

int gravarLeiDiversa(db::Connection& conexao, const LeiDiversa& lei) {
    if (const auto vazio = campoVazio(lei))
        throw std::invalid_argument(vazio->mensagem.toStdString());
    db::Transaction tx = conexao.begin();
    int codigo = lei.CODLEI;
    // The thirteen values follow the column order shared by the INSERT (after CODLEI) and the SET
    // list of the UPDATE; all three must change together. The sixth is the fixed ANOFIM, so
    // whatever lei.ANOFIM holds is ignored.
    const db::Params campos{valor(lei.LEI),       valor(lei.DTLEI),
                            valor(lei.ANOLEI),    valor(lei.DTPUB),
                            valor(lei.ANOINI),    std::string("0000"),
                            valor(lei.DTENVIO),   valor(lei.DTAPROV),
                            valor(lei.VEICPUB),   db::BlobBytes{toCp1252(lei.JUSTIFICA)},
                            valor(lei.MODULO),    valor(lei.DESCR_ANEXO),
                            valor(lei.TIPO_ANEXO)};
    db::Params p = campos;
    if (codigo == 0) {
        auto c = tx.query("SELECT MAX(CODLEI) FROM CAD_LEISDIVERSAS");
        // MAX over an empty table still returns one row, holding NULL, hence the isNull test. A
        // greatest code of 41 gives 42; an empty table gives 1.
        codigo = (c.next() && !c.isNull(0)) ? static_cast<int>(c.integer(0)) + 1 : 1;
        c.close();
        // CODLEI is the first placeholder of the INSERT, so the code goes in front of the field
        // values.
        p.insert(p.begin(), db::param(codigo));
        tx.execute("INSERT INTO CAD_LEISDIVERSAS (CODLEI, LEI, DTLEI, ANOLEI, DTPUB, ANOINI,"
                   " ANOFIM, DTENVIO, DTAPROV, VEICPUB, JUSTIFICA, MODULO, DESCR_ANEXO, TIPO_ANEXO)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   p);
    } else {
        // In the UPDATE the code belongs to the WHERE clause, the last placeholder, so it goes at
        // the end.
        p.push_back(db::param(codigo));
        const auto n = tx.execute(
            "UPDATE CAD_LEISDIVERSAS SET LEI = ?, DTLEI = ?, ANOLEI = ?, DTPUB = ?, ANOINI = ?,"
            " ANOFIM = ?, DTENVIO = ?, DTAPROV = ?, VEICPUB = ?, JUSTIFICA = ?, MODULO = ?,"
            " DESCR_ANEXO = ?, TIPO_ANEXO = ? WHERE CODLEI = ?",
            p);
        // Deleted meanwhile at another workstation: saying "saved" would be a lie.
        if (n == 0)
            throw db::DbError("Registro " + std::to_string(codigo) +
                                  " de CAD_LEISDIVERSAS não existe mais.",
                              0, {});
    }
    tx.commit();
    return codigo;
}

void excluirLeiDiversa(db::Connection& conexao, int codlei) {
    db::Transaction tx = conexao.begin();
    // The text is linked by NUMERO, which holds the document's code; the two constants pick out
    // this kind of document. Both deletions share the transaction so that neither takes effect
    // without the other.
    tx.execute("DELETE FROM DOCUMENTOS_RTF WHERE TIPO = '4' AND CHAVE = '9999/99' AND NUMERO = ?",
               {db::param(codlei)});
    tx.execute("DELETE FROM CAD_LEISDIVERSAS WHERE CODLEI = ?", {db::param(codlei)});
    tx.commit();
}

} // namespace kavro::cadastros
