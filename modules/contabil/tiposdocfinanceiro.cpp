/*
 * Checks financial document types and reads and updates the rows that carry them in four treasury
 * listings. Each listing is a static declaration of query, key, update table and titles, and one
 * generic reader and one generic writer work from it. The reader relies on column positions: the
 * grid's columns come first, then MES, then the type. The key values it stores in a row are what
 * the writer later uses to find that row again.
 */
#include "modules/contabil/tiposdocfinanceiro.h"

#include "shell/cp1252.h"

namespace kavro::contabil {

// The list has gaps, with no 4 and no 12, so a range check from 1 to 15 could not replace it.
const QStringList& codigosTipoDocFinanceiro() {
    static const QStringList codigos{"1", "2",  "3",  "5",  "6",  "7", "8",
                                     "9", "10", "11", "13", "14", "15"};
    return codigos;
}

// Outer spaces are ignored but the text must match exactly: " 5 " is accepted, "05" is not.
bool tipoDocFinanceiroValido(const QString& codigo) {
    return codigosTipoDocFinanceiro().contains(codigo.trimmed());
}

// Empty input passes because it means clearing the type, which gravarTipoDoc stores as null. No
// value in the result means accepted.
std::optional<QString> recusaTipoDocFinanceiro(const QString& digitado) {
    if (digitado.trimmed().isEmpty() || tipoDocFinanceiroValido(digitado)) return std::nullopt;
    return kAvisoTipoDocFinanceiro;
}

// The cast sorts by number, putting "10" after "9" instead of after "1"; it needs numeric codes in
// CODIGO.
std::vector<TipoDocFinanceiro> lerTiposDocFinanceiro(db::Connection& conexao) {
    std::vector<TipoDocFinanceiro> tipos;
    auto c = conexao.query("SELECT CODIGO, DESCRICAO FROM TIPO_DOC_FINANCEIRO"
                           " ORDER BY CAST(CODIGO AS INTEGER)");
    while (c.next())
        tipos.push_back({fromCp1252(c.text(0)).trimmed(), fromCp1252(c.text(1)).trimmed()});
    return tipos;
}

namespace {

// The month of the row's date, two digits: the window filters by it.
#define MES_DE(DATA) "LPAD(CAST(EXTRACT(MONTH FROM " DATA ") AS VARCHAR(2)), 2, '0') AS MES"

} // namespace

// The eight titles match the eight columns before MES, in the same order. A column added to the
// query needs its title at the same place.
const TabelaTipoDoc& tabelaTransferencias() {
    static const TabelaTipoDoc t{
        QStringLiteral("TRANSFERÊNCIA ENTRE CONTAS"),
        "SELECT T.NTRANSF, T.CONTADESTINO, T.CONTAORIGEM, T.DTLAN, T.CHEQN, T.TIPO, T.NOME,"
        " T.VALOR, " MES_DE("T.DTLAN") ", T.TIPODOCFINAN FROM TRANSFERENCIA T ORDER BY T.NTRANSF",
        {"NTRANSF"},
        "TRANSFERENCIA",
        {QStringLiteral("Nº Transf."), QStringLiteral("Conta Destino"),
         QStringLiteral("Conta Origem"), QStringLiteral("Data"), QStringLiteral("Cheque"),
         QStringLiteral("Tipo"), QStringLiteral("Histórico"), QStringLiteral("Valor")}};
    return t;
}

// COALESCE keeps cheques whose number is null: a plain comparison with 'DESCON' would be unknown
// for them and drop the row.
const TabelaTipoDoc& tabelaChequesOP() {
    static const TabelaTipoDoc t{
        QStringLiteral("CHEQUE DE ORDEM DE PAGAMENTO"),
        "SELECT Q.ORDPG, Q.CHEQORD, Q.CONTA, Q.CHEQN, Q.DTLAN, Q.VALOR, Q.COMP, Q.DTIMP,"
        " Q.DESFOR_BANCO, Q.DESFOR_AGENCIA, Q.DESFOR_CONTA, Q.CONTA_DESTINO, " MES_DE(
            "Q.DTLAN") ", Q.TIPODOCFINAN FROM CHEQORD Q WHERE COALESCE(Q.CHEQN, '') <> 'DESCON'"
                       " ORDER BY Q.ORDPG, Q.CHEQORD",
        {"CHEQORD"},
        "CHEQORD",
        {QStringLiteral("Ord. Pgto."), QStringLiteral("Cheque OP"), QStringLiteral("Conta"),
         QStringLiteral("Nº Cheque"), QStringLiteral("Data"), QStringLiteral("Valor"),
         QStringLiteral("Comp."), QStringLiteral("Dt. Impressão"), QStringLiteral("Banco Forn."),
         QStringLiteral("Agência Forn."), QStringLiteral("Conta Forn."),
         QStringLiteral("Conta Destino")}};
    return t;
}

// Takes the collections tied to a commitment, and the join brings in its number. VAREC <> 0 lets
// negative amounts through as well.
const TabelaTipoDoc& tabelaReceitasDescontos() {
    static const TabelaTipoDoc t{
        QStringLiteral("Receitas de Descontos de OP"),
        "SELECT R.DTREC, R.FICHA, R.NLANC, R.DTLAN, R.CHEQUE, R.CONTA, P.NEMPG, R.VAREC, "
        "R.HISTO, " MES_DE(
            "R.DTLAN") ", R.TIPODOCFINAN FROM RECEIT R INNER JOIN DESPES P ON P.PKEMP ="
                       " R.PKEMP WHERE R.PKEMP IS NOT NULL AND R.VAREC <> 0 ORDER BY R.DTLAN, "
                       "R.NLANC",
        {"NLANC"},
        "RECEIT",
        {QStringLiteral("Dt. Receita"), QStringLiteral("Ficha"), QStringLiteral("Lançamento"),
         QStringLiteral("Data"), QStringLiteral("Cheque"), QStringLiteral("Conta"),
         QStringLiteral("Empenho"), QStringLiteral("Valor"), QStringLiteral("Histórico")}};
    return t;
}

// Updates the same table as the discounts, but PKEMP IS NULL here and IS NOT NULL there keep a
// collection from showing up in both listings.
const TabelaTipoDoc& tabelaReceitasManuais() {
    static const TabelaTipoDoc t{
        QStringLiteral("Receitas Manuais"),
        "SELECT R.DTREC, R.FICHA, R.NLANC, R.DTLAN, R.CHEQUE, R.CONTA, R.VAREC, R.HISTO, " MES_DE(
            "R.DTLAN") ", R.TIPODOCFINAN FROM RECEIT R WHERE R.PKEMP IS NULL"
                       " AND R.TRANSFENTIDADE IS NULL AND R.VAREC <> 0 ORDER BY R.DTLAN, R.NLANC",
        {"NLANC"},
        "RECEIT",
        {QStringLiteral("Dt. Receita"), QStringLiteral("Ficha"), QStringLiteral("Lançamento"),
         QStringLiteral("Data"), QStringLiteral("Cheque"), QStringLiteral("Conta"),
         QStringLiteral("Valor"), QStringLiteral("Histórico")}};
    return t;
}

#undef MES_DE

// Works for any declaration that keeps the column order and selects its key columns.
std::vector<LinhaTipoDoc> lerLinhasTipoDoc(db::Connection& conexao, const TabelaTipoDoc& tabela) {
    std::vector<LinhaTipoDoc> linhas;
    auto c = conexao.query(tabela.consulta);
    const int colunas = c.columnCount();
    // With the ten columns of the transfers, mes is 8 and tipo is 9, leaving 0 to 7 for the grid.
    const int mes = colunas - 2, tipo = colunas - 1;
    std::vector<int> chave;
    // Key names are turned into column indexes once, before the rows are read.
    for (const auto& k : tabela.chave)
        chave.push_back(c.index(k));
    while (c.next()) {
        LinhaTipoDoc l;
        for (int i = 0; i < mes; ++i)
            l.valores.push_back(c.isNull(i) ? QString() : fromCp1252(c.text(i)).trimmed());
        for (int k : chave)
            l.chave.push_back(db::Param(c.integer(k)));
        l.mes = fromCp1252(c.text(mes)).trimmed();
        l.tipo = fromCp1252(c.text(tipo)).trimmed();
        linhas.push_back(std::move(l));
    }
    return linhas;
}

// Changes only the database: linha is const, so the caller's copy keeps the old type until it is
// updated or read again.
void gravarTipoDoc(db::Connection& conexao, const TabelaTipoDoc& tabela, const LinhaTipoDoc& linha,
                   const QString& tipo) {
    // Fixed names of ours; the values are bound.
    std::string sql = "UPDATE " + tabela.tabela + " SET TIPODOCFINAN = ? WHERE ";
    // One key gives "NTRANSF = ?"; a second would be joined with AND.
    for (std::size_t i = 0; i < tabela.chave.size(); ++i)
        sql += (i ? " AND " : "") + tabela.chave[i] + " = ?";
    // The type comes first because SET precedes WHERE in the statement. Blank text becomes null,
    // not an empty string.
    db::Params valores{tipo.trimmed().isEmpty() ? db::Param(db::Null{})
                                                : db::Param(toCp1252(tipo.trimmed()))};
    // Must follow the order of tabela.chave, as the rows from lerLinhasTipoDoc do; a row read with
    // another declaration would bind the wrong keys.
    for (const auto& k : linha.chave)
        valores.push_back(k);
    db::Transaction tx = conexao.begin();
    tx.execute(sql, valores);
    tx.commit();
}

} // namespace kavro::contabil
