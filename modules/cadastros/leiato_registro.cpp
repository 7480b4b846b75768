/*
 * Gathers laws and administrative acts from scattered source tables into PR_LEIATO and answers,
 * from an in-memory copy, which code an act has. The refresh is one transaction: it deletes
 * orphaned plan laws, builds an Aplicador that loads the known keys, turns each kFontes query and
 * then the daily-allowance rows into AtoFonte values, and passes them to aplicar, which updates or
 * inserts act and publication. The deletion must come first, or the loaded keys would point at
 * rows that are gone. For reading, RegistroLeiAto holds the table sorted by code, localizar scans
 * it by a field list given as text, and LeiAto_MSG uses that lookup to log missing scopes.
 */
#include "modules/cadastros/leiato_registro.h"
#include "shell/util_texto.h"

#include "shell/cp1252.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>
#include <tuple>

namespace kavro::cadastros {
namespace {

// Accepts a text only when the whole of it, once trimmed, is a number: " 62 " gives 62, while
// "62/2004", "+62", an empty text and a value too large for 64 bits give nullopt. Callers rely on
// getting nullopt instead of an exception, so an odd source value just leaves its field empty.
std::optional<std::int64_t> inteiro(std::string_view texto) {
    const std::string t = util::Aparado(texto);
    std::int64_t v = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return v;
}

// Literals in this source are UTF-8 while registry text is Windows-1252, so an accented literal
// has to pass through here before it is stored or compared.
std::string cp(const char* utf8) {
    return utf8ToCp1252(utf8);
}

// The court's texts of the act types and scopes the system produces.
std::string textoTipo(int codigo) {
    // A code outside this list gives an empty text, which textoOpcional later stores as NULL; the
    // act itself is still registered with its TIPO_COD.
    switch (codigo) {
    case 1:
        return cp("Lei Ordinária");
    case 3:
        return cp("Decreto");
    case 4:
        return cp("Ato de Consórcio");
    case 5:
        return cp("Resolução");
    case 6:
        return cp("Portaria");
    case 104:
        return cp("Orçamento base (execução direta) ou do edital (execução indireta)");
    case 105:
        return cp("Planilha Orçamentária Contratada");
    case 106:
        return cp("Planilha Orçamentária Aditivo");
    case 107:
        return cp("Termo de Paralisação");
    case 108:
        return cp("Termo(s) de Recebimento Definitivo");
    case 109:
        return cp("Medição");
    case 304:
        return cp("Ato Administrativo");
    default:
        return {};
    }
}

// Supplies the scope text when the source query gives none. The first three texts are plain ASCII
// and need no conversion; an unlisted code gives an empty text, as in textoTipo.
std::string textoEscopo(int codigo) {
    switch (codigo) {
    case 1:
        return "PPA";
    case 2:
        return "LDO";
    case 3:
        return "LOA";
    case 4:
        return cp("PMS - Plano Municipal de Saúde");
    case 5:
        return cp("ECA - Plano de Ação dos Direitos da Criança e Adolescente");
    case 6:
        return cp("Fundo Especial - Poder Legislativo");
    case 7:
        return cp("IPF - Instrumento de Programação Financeira");
    case 9:
        return cp("Plano PLACIC");
    case 11:
        return cp("Comissão Permanente de Licitações");
    case 12:
        return cp("Comissão Especial de Licitações");
    case 13:
        return cp("Designação de Leiloeiro");
    case 14:
        return cp("Designação de Pregoeiro");
    case 15:
        return cp("Servidor Designado");
    case 16:
        return cp("Comissão de Recebimento de Bens");
    case 17:
        return cp("Órgão Oficial");
    case 19:
        return cp("Diárias");
    case 21:
        return cp("Créditos Adicionais");
    case 38:
        return cp("Orçamentos de Obras Públicas");
    case 39:
        return cp("Boletins de Medição de Obras Públicas");
    case 55:
        return cp("Orçamento Anual de Consórcios Públicos");
    case 57:
        return cp("Descarte de Número de Licitação");
    case 59:
        return cp("Ato de Fixação/Refixação dos Subsídios dos Agentes Políticos");
    case 62:
        return cp("Nomeação/Designação ou Baixa dos Secretários Municipais");
    case 64:
        return cp("Empréstimos/Financiamentos e Parcelamentos");
    default:
        return {};
    }
}

// How a source names its acts where the common texts do not fit.
enum class Textos { Padrao, LeisDiversas, Lei };

// One source table of acts. Every query answers the same columns: COD (the source code,
// converted to an integer here, so that one odd value cannot stop the refresh), NUM, TIPO_COD,
// ESCOPO_COD (text, converted here), ESCOPO (text or NULL), DTLEI, ANOLEI (NULL = year of
// the date), ANOINICIAL (NULL = the current year, unless the source gives its own) and DTPUB
// (the publication, NULL when the source has none).
struct Fonte {
    // Goes into the TB column and is part of the act's key, so changing a tag makes the next
    // refresh insert new rows with new codes instead of finding the old ones. It need not be the
    // table queried: CADDIVIDA_FUNDADA reads from DIVIDA.
    const char* tb;
    const char* kolvCad; // UTF-8
    const char* sql;
    // The rows of kFontes fill the members from here on by position. Inserting or reordering one
    // would shift the values of existing rows, so a new member belongs at the end, with a default.
    bool anoDaFonte = false;     // ANOINICIAL comes from the source itself
    // When false, aplicar stops before the publication table, and publication rows that already
    // exist for these acts stay as they are.
    bool publica = true;         // the source gives publications
    bool codigoAteBarra = false; // the source code is the number before "/"
    // Has to agree with the SQL: LeiAto_Atualiza binds exactly one parameter, the exercise year,
    // when this is set and none when it is not.
    bool anoCorrente = false;    // the query binds the current year
    Textos textos = Textos::Padrao;
};

// Sources are applied from top to bottom and their rows in ORDER BY sequence, which is also the
// sequence in which new acts receive codes. When two rows share a key, the later one overwrites
// the earlier, so the sort columns also decide which date stays. The two CADDECRETO entries share
// tag and source code; only NUM, the law's number in one and the decree's in the other, keeps
// their acts apart.
const Fonte kFontes[] = {
    {"TABAUTORIZADOR", "Cadastro de Autorizador de Despesa por Unidade",
     "SELECT DISTINCT A.PORT AS COD, CAST(A.PORT AS VARCHAR(20)) AS NUM,"
     " 6 AS TIPO_COD, CAST('62' AS VARCHAR(10)) AS ESCOPO_COD, CAST(NULL AS VARCHAR(100)) AS "
     "ESCOPO,"
     " A.DTPORT AS DTLEI, CAST(NULL AS VARCHAR(4)) AS ANOLEI, CAST(NULL AS VARCHAR(4)) AS "
     "ANOINICIAL,"
     " CAST(NULL AS DATE) AS DTPUB FROM TABAUTORIZADOR A WHERE A.PORT IS NOT NULL ORDER BY 1, 2, 6",
     false, false},
    {"PARAMORC", "Cadastro de Lei do Orçamento",
     "SELECT DISTINCT P.LEI AS COD, CAST(P.LEI AS VARCHAR(20)) AS NUM,"
     " 1 AS TIPO_COD, CAST('3' AS VARCHAR(10)) AS ESCOPO_COD, CAST(NULL AS VARCHAR(100)) AS ESCOPO,"
     " P.DTLEI AS DTLEI, CAST(NULL AS VARCHAR(4)) AS ANOLEI, CAST(NULL AS VARCHAR(4)) AS "
     "ANOINICIAL,"
     " P.DTPUBLICACAO AS DTPUB FROM PARAMORC P ORDER BY 1, 2, 6"},
    {"PPA_CADASTRO", "Cadastro do PPA/LDO",
     "SELECT DISTINCT P.CODLEI AS COD, P.LEI AS NUM, 1 AS TIPO_COD,"
     " CAST(CASE WHEN P.MODULO = 'LDO' THEN '2' ELSE '1' END AS VARCHAR(10)) AS ESCOPO_COD,"
     " CAST(P.MODULO AS VARCHAR(100)) AS ESCOPO, P.DTLEI AS DTLEI, CAST(NULL AS VARCHAR(4)) AS "
     "ANOLEI,"
     " CASE WHEN P.TIPO_LANC = 'AL' THEN CAST(EXTRACT(YEAR FROM P.DTINIALT) AS VARCHAR(4))"
     " ELSE P.ANOINI END AS ANOINICIAL, P.DTPUBL AS DTPUB FROM PPA_CADASTRO P"
     " WHERE P.LEI IS NOT NULL AND TRIM(P.LEI) <> '' ORDER BY 1, 2, 8",
     true},
    // The law behind a supplementation decree, when it is not the budget law.
    {"CADDECRETO", "Suplementação",
     "SELECT DISTINCT D.DECRETO AS COD, CAST(D.LEI AS VARCHAR(20)) AS NUM,"
     " 1 AS TIPO_COD, CAST('21' AS VARCHAR(10)) AS ESCOPO_COD, CAST(NULL AS VARCHAR(100)) AS "
     "ESCOPO,"
     " D.DTLEI AS DTLEI, CAST(NULL AS VARCHAR(4)) AS ANOLEI, CAST(NULL AS VARCHAR(4)) AS "
     "ANOINICIAL,"
     " D.DATAPUB AS DTPUB FROM CADDECRETO D WHERE D.LEI IS NOT NULL AND"
     " D.LEI IS DISTINCT FROM (SELECT FIRST 1 P.LEI FROM PARAMORC P) ORDER BY 1, 2, 6"},
    {"CADDECRETO", "Suplementação",
     "SELECT DISTINCT D.DECRETO AS COD, CAST(D.DECRETONUM AS VARCHAR(20)) AS NUM,"
     " CASE WHEN D.DECRETOTIPO = 'P' THEN 6 ELSE 3 END AS TIPO_COD,"
     " CAST('21' AS VARCHAR(10)) AS ESCOPO_COD, CAST(NULL AS VARCHAR(100)) AS ESCOPO, D.DTLEI AS "
     "DTLEI,"
     " CAST(NULL AS VARCHAR(4)) AS ANOLEI, CAST(NULL AS VARCHAR(4)) AS ANOINICIAL, D.DATAPUB AS "
     "DTPUB"
     " FROM CADDECRETO D ORDER BY 1, 2, 6"},
    {"CAD_LEISDIVERSAS", "Documentos Diversos",
     "SELECT DISTINCT L.CODLEI AS COD, L.LEI AS NUM,"
     " CASE L.TIPO_ANEXO WHEN 9 THEN 5 WHEN 2 THEN 3 ELSE L.TIPO_ANEXO END AS TIPO_COD,"
     " L.MODULO AS ESCOPO_COD, CAST(NULL AS VARCHAR(100)) AS ESCOPO, L.DTLEI AS DTLEI,"
     " CAST(NULL AS VARCHAR(4)) AS ANOLEI, L.ANOINI AS ANOINICIAL, L.DTPUB AS DTPUB"
     " FROM CAD_LEISDIVERSAS L ORDER BY 1, 2, 6",
     true, true, false, false, Textos::LeisDiversas},
    {"COMISSAO", "Comissão de Licitação",
     "SELECT DISTINCT C.CODCOMISS AS COD, C.PORTARIA AS NUM, 6 AS TIPO_COD,"
     " CAST(CASE C.TIPO WHEN 'P' THEN '11' WHEN 'E' THEN '12' WHEN 'S' THEN '15' WHEN 'L' THEN '13'"
     " WHEN 'G' THEN '14' ELSE '11' END AS VARCHAR(10)) AS ESCOPO_COD,"
     " CAST(NULL AS VARCHAR(100)) AS ESCOPO, C.DATA AS DTLEI, CAST(NULL AS VARCHAR(4)) AS ANOLEI,"
     " CAST(NULL AS VARCHAR(4)) AS ANOINICIAL, C.DTPUBLIC_ATODESIG AS DTPUB FROM COMISSAO C"
     " ORDER BY 1, 2, 6"},
    {"CADDIVIDA_FUNDADA", "Cadastro de Divida Fundada",
     "SELECT DISTINCT D.LEI AS COD, D.LEI AS NUM, 1 AS TIPO_COD, CAST('64' AS VARCHAR(10)) AS "
     "ESCOPO_COD,"
     " CAST(NULL AS VARCHAR(100)) AS ESCOPO, D.LEI_DATA AS DTLEI, CAST(NULL AS VARCHAR(4)) AS "
     "ANOLEI,"
     " CAST(NULL AS VARCHAR(4)) AS ANOINICIAL, CAST(NULL AS DATE) AS DTPUB FROM DIVIDA D"
     " WHERE D.LEI IS NOT NULL AND TRIM(D.LEI) <> '' ORDER BY 1, 6",
     false, false, true},
    {"VIEWLIQ_DOCFISCAL", "Documentos Fiscais de Liquidação (Concessão)",
     "SELECT DISTINCT F.NUMDOC AS COD, F.NUMDOC AS NUM, 304 AS TIPO_COD,"
     " CAST('19' AS VARCHAR(10)) AS ESCOPO_COD, CAST(NULL AS VARCHAR(100)) AS ESCOPO,"
     " F.DATADOC AS DTLEI, CAST(NULL AS VARCHAR(4)) AS ANOLEI, CAST(NULL AS VARCHAR(4)) AS "
     "ANOINICIAL,"
     " F.DATADOC AS DTPUB FROM VIEWLIQ_DOCFISCAL F INNER JOIN DESPES E ON E.PKEMP = F.PKEMP"
     " WHERE E.ELEMENTO = '14' AND F.NUMDOC IS NOT NULL ORDER BY 1, 6"},
    {"PR_ORGAOOFICIAL", "Cadastro Órgão Oficial",
     "SELECT DISTINCT O.CODIGO AS COD, O.LEI AS NUM, 1 AS TIPO_COD,"
     " CAST('17' AS VARCHAR(10)) AS ESCOPO_COD, CAST(NULL AS VARCHAR(100)) AS ESCOPO, O.DTLEI AS "
     "DTLEI,"
     " O.ANOLEI AS ANOLEI, CAST(NULL AS VARCHAR(4)) AS ANOINICIAL, O.DTLEI AS DTPUB"
     " FROM PR_ORGAOOFICIAL O WHERE O.LEI IS NOT NULL AND TRIM(O.LEI) <> '' ORDER BY 1, 2, 6",
     false, true, false, false, Textos::Lei},
    {"CADOBRAMEDICAO", "Cadastro de Medição de Obra",
     "SELECT DISTINCT M.MEDICAO AS COD, CAST(M.SEQMEDOBRA AS VARCHAR(20)) AS NUM,"
     " 109 AS TIPO_COD, CAST('39' AS VARCHAR(10)) AS ESCOPO_COD, CAST(NULL AS VARCHAR(100)) AS "
     "ESCOPO,"
     " M.DTMED AS DTLEI, CAST(NULL AS VARCHAR(4)) AS ANOLEI, CAST(NULL AS VARCHAR(4)) AS "
     "ANOINICIAL,"
     " M.DTMED AS DTPUB FROM CADOBRAMEDICAO M WHERE M.SEQMEDOBRA IS NOT NULL"
     " AND EXTRACT(YEAR FROM M.DTMED) = CAST(? AS INTEGER) ORDER BY 1, 2, 6",
     false, true, false, true},
};

// An act as a source gives it, before it meets the registry.
struct AtoFonte {
    // KOLV_CODIGO, KOLV_LEIATO, TB and ANOINICIAL must be final before the act reaches aplicar,
    // because they form its key. CODIGO and PK_PR_LEIATO stay at zero here; aplicar finds or
    // assigns the real ones.
    AtoLei ato;
    bool publica = false;
    std::optional<db::Date> publicacao;
};

using Chave = std::tuple<std::optional<std::int64_t>, std::string, std::string, std::string>;

// The identity of an act from one refresh to the next. Type, scope, law date and law year are left
// out, so a correction to them updates the same row and keeps its code. ANOINICIAL is included: a
// source that uses the exercise year gets a new row and a new code when the exercise goes from
// 2012 to 2013, and the 2012 row remains.
Chave chaveDe(const AtoLei& a) {
    return {a.KOLV_CODIGO, a.KOLV_LEIATO, a.TB, a.ANOINICIAL};
}

std::optional<db::Date> dataDe(const db::Cursor& c, int i) {
    if (c.isNull(i)) return std::nullopt;
    return c.date(i);
}

// An act without a date has an empty year, not "0".
std::string anoDe(const std::optional<db::Date>& d) {
    return d ? std::to_string(d->year) : std::string();
}

// Turns the cursor's current row into an act. Columns are found by name, so a query may order them
// freely as long as it answers all the names used here.
AtoFonte lerFonte(const Fonte& f, const db::Cursor& c, const std::string& exercicio) {
    AtoFonte r;
    AtoLei& a = r.ato;
    std::string cod = util::Aparado(c.text(c.index("COD")));
    // "123/2004" becomes "123". With no slash, find returns npos and substr keeps the whole text.
    if (f.codigoAteBarra) cod = util::Aparado(cod.substr(0, cod.find('/')));
    // Parsed from text instead of read as an integer column, since some sources use a law or
    // document number as COD. A code such as "12-A" leaves KOLV_CODIGO empty and the act is then
    // identified by the other key fields.
    a.KOLV_CODIGO = inteiro(cod);
    // A debt's law kept as "number/year" is the act of that number: the number is what the
    // debt file looks the act up by and what the court receives.
    a.KOLV_LEIATO =
        f.codigoAteBarra ? cod.substr(0, 7) : util::Aparado(c.text(c.index("NUM"))).substr(0, 20);
    a.KOLV_CAD = cp(f.kolvCad);
    a.TB = f.tb;
    // Stays unset on NULL, and then TIPO stays empty too, because the type text is derived from
    // this code.
    if (!c.isNull(c.index("TIPO_COD")))
        a.TIPO_COD = static_cast<int>(c.integer(c.index("TIPO_COD")));
    // The scope arrives as text because a source may keep it in a text column, as L.MODULO does. A
    // value that is not a number leaves the code unset, and no scope text can then be derived from
    // it.
    if (const auto e = inteiro(c.text(c.index("ESCOPO_COD")))) a.ESCOPO_COD = static_cast<int>(*e);
    if (a.TIPO_COD) {
        a.TIPO = textoTipo(*a.TIPO_COD);
        // Sources with their own wording call type 1 plain "Lei"; the other types keep the common
        // text.
        if (f.textos != Textos::Padrao && *a.TIPO_COD == 1) a.TIPO = "Lei";
    }
    // The source's own scope text wins, as with P.MODULO in the PPA query. Only when it is empty
    // is the text derived from the code, with one different wording for scope 3 in
    // CAD_LEISDIVERSAS.
    a.ESCOPO = util::Aparado(c.text(c.index("ESCOPO")));
    if (a.ESCOPO.empty() && a.ESCOPO_COD) {
        a.ESCOPO = textoEscopo(*a.ESCOPO_COD);
        if (f.textos == Textos::LeisDiversas && *a.ESCOPO_COD == 3)
            a.ESCOPO = cp("Lei Orçamentária Anual - LOA");
    }
    a.DTLEI = dataDe(c, c.index("DTLEI"));
    // A year given by the source takes precedence over the year of the law's date. Among the
    // queries in kFontes only PR_ORGAOOFICIAL gives one; the rest answer NULL.
    a.ANOLEI =
        c.isNull(c.index("ANOLEI")) ? anoDe(a.DTLEI) : util::Aparado(c.text(c.index("ANOLEI")));
    // The exercise year is not used as a fallback when the source gives its own start year. A plan
    // law starting in 2010 therefore keeps the key year 2010, and with it the same row and code,
    // through later exercises.
    a.ANOINICIAL = f.anoDaFonte ? util::Aparado(c.text(c.index("ANOINICIAL"))) : exercicio;
    r.publica = f.publica;
    // Read even when the source gives no publications; aplicar looks at publica first and ignores
    // the date in that case.
    r.publicacao = dataDe(c, c.index("DTPUB"));
    return r;
}

// The counterpart of lerFonte for daily-allowance rows, which come from the parameters instead of
// a query. Their texts are converted to Windows-1252 first so that the key compares equal to what
// the database holds.
AtoFonte lerDiaria(const LeiDiaria& l, const std::string& exercicio) {
    AtoFonte r;
    AtoLei& a = r.ato;
    const std::string lei = util::Aparado(toCp1252(l.Lei));
    a.KOLV_CODIGO = inteiro(lei);
    a.KOLV_LEIATO = lei;
    a.KOLV_CAD = cp("Lei de Diárias");
    a.TB = std::string(kTbDiarias);
    const std::string tipoDoc = toCp1252(l.TipoDocumento);
    // The document type carries a one-character code, a three-character separator and the name: "6
    // - Portaria" gives code 6 and "Portaria". The size test keeps substr(4) from throwing on a
    // text shorter than four characters; such a text leaves TIPO empty.
    a.TIPO = tipoDoc.size() > 4 ? util::Aparado(tipoDoc.substr(4)) : std::string();
    if (const auto t = inteiro(tipoDoc.substr(0, 1))) a.TIPO_COD = static_cast<int>(*t);
    // Scope 19 is fixed for these acts, the same scope the VIEWLIQ_DOCFISCAL source gives to its
    // own.
    a.ESCOPO = textoEscopo(19);
    a.ESCOPO_COD = 19;
    a.DTLEI = l.Data;
    a.ANOLEI = util::Aparado(toCp1252(l.AnoLei));
    // The law's own year goes to ANOLEI only. The key takes the exercise year, so the same law is
    // registered again under each exercise that is refreshed.
    a.ANOINICIAL = exercicio;
    r.publica = true;
    r.publicacao = l.DataPubLei;
    return r;
}

// These overloads turn an unset value into SQL NULL, so a missing code is stored as missing and
// not as 0, which a lookup could match.
db::Param opcional(const std::optional<std::int64_t>& v) {
    return v ? db::Param(*v) : db::Param(db::Null{});
}
db::Param opcional(const std::optional<int>& v) {
    return v ? db::Param(static_cast<std::int64_t>(*v)) : db::Param(db::Null{});
}
// Dates are bound as timestamps; kSqlRegistro casts DTLEI back to a date when the registry is
// read.
db::Param opcional(const std::optional<db::Date>& d) {
    return d ? db::Param(db::Timestamp{*d}) : db::Param(db::Null{});
}
// Empty text is stored as NULL, so the table has a single form of "no value" for the columns
// written here.
db::Param textoOpcional(const std::string& s) {
    return s.empty() ? db::Param(db::Null{}) : db::Param(s);
}

// Applies the acts of one refresh inside its transaction.
class Aplicador {
public:
    // Prepares the four statements once, then loads the known keys and the next free numbers. It
    // keeps references to the transaction, the parameters and the result, which must all outlive
    // this object.
    Aplicador(db::Transaction& tx, const ParametrosAtualizacao& p, ResultadoAtualizacao& r)
        : tx_(tx), p_(p), r_(r),
          inserir_(tx.prepare(
              "INSERT INTO PR_LEIATO (CODIGO, PK_PR_LEIATO, DB, KOLV_CODIGO, KOLV_LEIATO, KOLV_CAD,"
              " TB, TIPO, ESCOPO, TIPO_COD, ESCOPO_COD, DTLEI, ANOLEI, ANOINICIAL, EXCLUIDO_SIMAM)"
              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N')")),
          // The code, the sent mark and a set exclusion belong to the user: never touched.
          atualizar_(tx.prepare(
              "UPDATE PR_LEIATO SET DB = ?, KOLV_CODIGO = ?, KOLV_LEIATO = ?, KOLV_CAD = ?, TB = ?,"
              " TIPO = ?, ESCOPO = ?, TIPO_COD = ?, ESCOPO_COD = ?, DTLEI = ?, ANOLEI = ?,"
              " ANOINICIAL = ?, EXCLUIDO_SIMAM = COALESCE(NULLIF(TRIM(EXCLUIDO_SIMAM), ''), 'N')"
              " WHERE PK_PR_LEIATO = ?")),
          atualizarPublicacao_(tx.prepare(
              "UPDATE PR_PUBLICACAO_ORGAO_OFICIAL SET DT_PUBL = ? WHERE "
              "PK_PR_PUBLICACAO_ORGAO_OFICIAL ="
              " (SELECT MIN(X.PK_PR_PUBLICACAO_ORGAO_OFICIAL) FROM PR_PUBLICACAO_ORGAO_OFICIAL X"
              " WHERE X.COD_LEIATO = ?)")),
          inserirPublicacao_(tx.prepare(
              "INSERT INTO PR_PUBLICACAO_ORGAO_OFICIAL (CODIGO, PK_PR_PUBLICACAO_ORGAO_OFICIAL, DB,"
              " COD_LEIATO, DT_PUBL) VALUES (0, ?, ?, ?, ?)")) {
        // Ordered by code so that, if several rows share a key, the emplace below keeps the first,
        // that is, the one with the lowest code. The others are left untouched by the refresh.
        auto c = tx.query("SELECT PK_PR_LEIATO, CODIGO, KOLV_CODIGO, KOLV_LEIATO, TB, ANOINICIAL"
                          " FROM PR_LEIATO ORDER BY CODIGO");
        while (c.next()) {
            AtoLei a;
            a.PK_PR_LEIATO = c.integer(0);
            a.CODIGO = static_cast<int>(c.integer(1));
            if (!c.isNull(2)) a.KOLV_CODIGO = c.integer(2);
            a.KOLV_LEIATO = util::Aparado(c.text(3));
            a.TB = util::Aparado(c.text(4));
            a.ANOINICIAL = util::Aparado(c.text(5));
            existentes_.emplace(chaveDe(a), std::make_pair(a.PK_PR_LEIATO, a.CODIGO));
        }
        // Read once; from here on aplicar counts upward itself, so one refresh does not query the
        // maximum again for every new act.
        proximoCodigo_ = GERAR_CODIGO(tx);
        proximaChave_ = menorChave("SELECT MIN(PK_PR_LEIATO) FROM PR_LEIATO");
        proximaChavePublicacao_ = menorChave(
            "SELECT MIN(PK_PR_PUBLICACAO_ORGAO_OFICIAL) FROM PR_PUBLICACAO_ORGAO_OFICIAL");
    }

    // Looks the act up by key, updates or inserts its row, then does the same for its publication.
    // The codigo found or assigned in the first half links the two, since publications refer to
    // the act's CODIGO and not to its primary key.
    void aplicar(const AtoFonte& f) {
        const AtoLei& a = f.ato;
        int codigo = 0;
        if (const auto it = existentes_.find(chaveDe(a)); it != existentes_.end()) {
            codigo = it->second.second;
            // The values follow the order of the placeholders in the UPDATE, with the primary key
            // last for the WHERE clause. A column added to the statement needs its value at the
            // same position here and in the INSERT below.
            atualizar_.execute({static_cast<std::int64_t>(p_.db), opcional(a.KOLV_CODIGO),
                                textoOpcional(a.KOLV_LEIATO), textoOpcional(a.KOLV_CAD),
                                textoOpcional(a.TB), textoOpcional(a.TIPO), textoOpcional(a.ESCOPO),
                                opcional(a.TIPO_COD), opcional(a.ESCOPO_COD), opcional(a.DTLEI),
                                textoOpcional(a.ANOLEI), textoOpcional(a.ANOINICIAL),
                                it->second.first});
            ++r_.atualizados;
        } else {
            // Codes count up while provisional primary keys count down: with a highest code of 40
            // and a lowest key of -12, the next act gets code 41 and key -13.
            codigo = proximoCodigo_++;
            const std::int64_t pk = proximaChave_--;
            inserir_.execute({static_cast<std::int64_t>(codigo), pk,
                              static_cast<std::int64_t>(p_.db), opcional(a.KOLV_CODIGO),
                              textoOpcional(a.KOLV_LEIATO), textoOpcional(a.KOLV_CAD),
                              textoOpcional(a.TB), textoOpcional(a.TIPO), textoOpcional(a.ESCOPO),
                              opcional(a.TIPO_COD), opcional(a.ESCOPO_COD), opcional(a.DTLEI),
                              textoOpcional(a.ANOLEI), textoOpcional(a.ANOINICIAL)});
            // Makes the new act known to the rest of this run. Without it, a second source row
            // with the same key would insert a duplicate under another code.
            existentes_.emplace(chaveDe(a), std::make_pair(pk, codigo));
            ++r_.inseridos;
        }
        if (!f.publica) return;
        // The row count tells whether the act already has a publication. The statement touches
        // just the one with the smallest key; with none, the subquery yields NULL, no row matches
        // and the insert follows. A missing date is written as NULL in either case.
        if (atualizarPublicacao_.execute(
                {opcional(f.publicacao), static_cast<std::int64_t>(codigo)}) > 0) {
            ++r_.publicacoesAtualizadas;
        } else {
            inserirPublicacao_.execute({proximaChavePublicacao_--, static_cast<std::int64_t>(p_.db),
                                        static_cast<std::int64_t>(codigo), opcional(f.publicacao)});
            ++r_.publicacoesInseridas;
        }
    }

private:
    // Provisional keys are negative and must not collide with one another nor with the
    // provisional keys of earlier refreshes: each new row takes the next one down.
    std::int64_t menorChave(const char* sql) {
        auto c = tx_.query(sql);
        std::int64_t menor = 0;
        // Existing positive keys are ignored: a minimum of 57 gives 0 and the next key is -1,
        // while a minimum of -12 gives -13. An empty table answers NULL, which also leads to -1.
        if (c.next() && !c.isNull(0)) menor = std::min<std::int64_t>(0, c.integer(0));
        return menor - 1;
    }

    db::Transaction& tx_;
    const ParametrosAtualizacao& p_;
    ResultadoAtualizacao& r_;
    db::Statement inserir_, atualizar_, atualizarPublicacao_, inserirPublicacao_;
    // From an act's key to its primary key, used for the update, and its CODIGO, used for the
    // publication.
    std::map<Chave, std::pair<std::int64_t, int>> existentes_;
    // The initial values of these three counters are placeholders; the constructor replaces them
    // from the tables before the first act is applied.
    int proximoCodigo_ = 1;
    std::int64_t proximaChave_ = -1;
    std::int64_t proximaChavePublicacao_ = -1;
};

} // namespace

int GERAR_CODIGO(db::Transaction& tx) {
    auto c = tx.query("SELECT MAX(CODIGO) FROM PR_LEIATO");
    // MAX over an empty table still answers one row, holding NULL, so the null test is what covers
    // the empty registry.
    if (!c.next() || c.isNull(0)) return 1;
    return static_cast<int>(c.integer(0)) + 1;
}

// The counts in the result describe work inside the transaction and become true of the database
// only with the commit at the end.
ResultadoAtualizacao LeiAto_Atualiza(db::Connection& conexao, const ParametrosAtualizacao& p) {
    ResultadoAtualizacao r;
    db::Transaction tx = conexao.begin();

    // Plan laws removed from the suite leave the registry with their publications; no
    // other source ever deletes registry rows.
    const char* kOrfaos = "PR_LEIATO L WHERE L.TB = 'PPA_CADASTRO' AND NOT EXISTS"
                          " (SELECT 1 FROM PPA_CADASTRO P WHERE P.CODLEI = L.KOLV_CODIGO)";
    // Publications go first because they are found through the registry rows. With the two
    // deletions swapped, the subquery would no longer find those rows and their publications would
    // be left behind.
    tx.execute(std::string("DELETE FROM PR_PUBLICACAO_ORGAO_OFICIAL X WHERE X.COD_LEIATO IN"
                           " (SELECT L.CODIGO FROM ") +
               kOrfaos + ")");
    // Counts the registry rows alone; deleted publications are not reported.
    r.excluidos = static_cast<int>(tx.execute(std::string("DELETE FROM ") + kOrfaos));

    // Built after the deletions on purpose. A key loaded before them would send aplicar down the
    // update path for a vanished row, changing nothing yet counting the act as updated.
    Aplicador aplicador(tx, p, r);
    for (const Fonte& f : kFontes) {
        // The source is read completely into memory and its cursor goes out of scope before the
        // first write, so aplicar never changes tables while the query is still being read.
        std::vector<AtoFonte> atos;
        {
            db::Params params;
            // The year is bound as text, which is why the query casts its placeholder to INTEGER.
            if (f.anoCorrente) params.push_back(p.exercicio);
            auto c = tx.query(f.sql, params);
            while (c.next())
                atos.push_back(lerFonte(f, c, p.exercicio));
        }
        for (const auto& a : atos)
            aplicador.aplicar(a);
    }

    // Points into p.diarias, which stays unchanged for the whole call, so sorting moves pointers
    // instead of whole rows.
    std::vector<const LeiDiaria*> diarias;
    // A row without a law number has nothing to identify the act by and is skipped.
    for (const auto& l : p.diarias)
        if (!l.Lei.trimmed().isEmpty()) diarias.push_back(&l);
    // AnoLei is not part of the key, so law 100 of 2009 and law 100 of 2012 meet in the same
    // registry row. Applying them by ascending year leaves the 2012 data in place; the stable sort
    // keeps the file's order within one year.
    std::stable_sort(diarias.begin(), diarias.end(),
                     [](const LeiDiaria* a, const LeiDiaria* b) { return a->AnoLei < b->AnoLei; });
    for (const LeiDiaria* l : diarias)
        aplicador.aplicar(lerDiaria(*l, p.exercicio));

    tx.commit();
    return r;
}

// ------------------------------------------------------------------ in-memory registry

namespace {

// The fields an index may name; DTLEI and PK_PR_LEIATO are not among them. A new field needs its
// name in campoDe and, if it is an integer, an entry in ehInteiro, plus a case in inteiroDe or
// textoDe, whose default branches would otherwise answer with another field.
enum class Campo {
    KOLV_CODIGO,
    KOLV_LEIATO,
    KOLV_CAD,
    TB,
    TIPO,
    ESCOPO,
    TIPO_COD,
    ESCOPO_COD,
    ANOLEI,
    ANOINICIAL,
    EXCLUIDO_SIMAM,
    ENVIADO_TCE,
    CODIGO
};

// Names are trimmed and compared in upper case, so " tb" finds TB. An unknown name throws, because
// a mistyped index is an error of the caller and must not look like "act not found".
Campo campoDe(std::string_view nome) {
    static const std::map<std::string, Campo, std::less<>> campos{
        {"KOLV_CODIGO", Campo::KOLV_CODIGO},
        {"KOLV_LEIATO", Campo::KOLV_LEIATO},
        {"KOLV_CAD", Campo::KOLV_CAD},
        {"TB", Campo::TB},
        {"TIPO", Campo::TIPO},
        {"ESCOPO", Campo::ESCOPO},
        {"TIPO_COD", Campo::TIPO_COD},
        {"ESCOPO_COD", Campo::ESCOPO_COD},
        {"ANOLEI", Campo::ANOLEI},
        {"ANOINICIAL", Campo::ANOINICIAL},
        {"EXCLUIDO_SIMAM", Campo::EXCLUIDO_SIMAM},
        {"ENVIADO_TCE", Campo::ENVIADO_TCE},
        {"CODIGO", Campo::CODIGO}};
    std::string n = util::Aparado(nome);
    // Taking the character as unsigned matters: toupper is undefined for the negative values an
    // accented byte can have as a plain char.
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char ch) { return std::toupper(ch); });
    const auto it = campos.find(n);
    if (it == campos.end()) throw std::invalid_argument("Campo de índice desconhecido: " + n);
    return it->second;
}

// Splits at semicolons. For "TB;TIPO" it takes positions 0 to 2, then 3 to 7, and stops when
// inicio reaches 8. Because the loop also runs at inicio equal to the size, an empty index or a
// trailing semicolon yields an empty name, which campoDe rejects.
std::vector<Campo> camposDoIndice(std::string_view indice) {
    std::vector<Campo> r;
    std::size_t inicio = 0;
    while (inicio <= indice.size()) {
        const auto fim = std::min(indice.find(';', inicio), indice.size());
        r.push_back(campoDe(indice.substr(inicio, fim - inicio)));
        inicio = fim + 1;
    }
    return r;
}

// Decides which of the two accessors below applies to a field; localizar asks it before calling
// either.
bool ehInteiro(Campo c) {
    return c == Campo::KOLV_CODIGO || c == Campo::TIPO_COD || c == Campo::ESCOPO_COD ||
           c == Campo::CODIGO;
}

// Call it for integer fields only. The default branch stands for CODIGO, which always has a value.
std::optional<std::int64_t> inteiroDe(const AtoLei& a, Campo c) {
    switch (c) {
    case Campo::KOLV_CODIGO:
        return a.KOLV_CODIGO;
    case Campo::TIPO_COD:
        return a.TIPO_COD ? std::optional<std::int64_t>(*a.TIPO_COD) : std::nullopt;
    case Campo::ESCOPO_COD:
        return a.ESCOPO_COD ? std::optional<std::int64_t>(*a.ESCOPO_COD) : std::nullopt;
    default:
        return a.CODIGO;
    }
}

// Call it for text fields only; the default branch stands for ENVIADO_TCE. The reference points
// into the act and lives no longer than the act does.
const std::string& textoDe(const AtoLei& a, Campo c) {
    switch (c) {
    case Campo::KOLV_LEIATO:
        return a.KOLV_LEIATO;
    case Campo::KOLV_CAD:
        return a.KOLV_CAD;
    case Campo::TB:
        return a.TB;
    case Campo::TIPO:
        return a.TIPO;
    case Campo::ESCOPO:
        return a.ESCOPO;
    case Campo::ANOLEI:
        return a.ANOLEI;
    case Campo::ANOINICIAL:
        return a.ANOINICIAL;
    case Campo::EXCLUIDO_SIMAM:
        return a.EXCLUIDO_SIMAM;
    default:
        return a.ENVIADO_TCE;
    }
}

} // namespace

// Fills an empty exclusion mark with "N" so that lookups on "N" find such acts, and sorts by code
// so that the first match in localizar is the one with the lowest code. Both hold for acts handed
// in directly as well as for loaded ones.
RegistroLeiAto::RegistroLeiAto(std::vector<AtoLei> atos) : atos_(std::move(atos)) {
    for (auto& a : atos_)
        if (util::Aparado(a.EXCLUIDO_SIMAM).empty()) a.EXCLUIDO_SIMAM = "N";
    std::stable_sort(atos_.begin(), atos_.end(),
                     [](const AtoLei& x, const AtoLei& y) { return x.CODIGO < y.CODIGO; });
}

namespace {

// lerAtos reads these columns by position, 0 to 14, so a change in the list must be made there
// too.
const char* const kSqlRegistro =
    "SELECT CODIGO, KOLV_CODIGO, KOLV_LEIATO, KOLV_CAD, TB, TIPO, ESCOPO, TIPO_COD, ESCOPO_COD,"
    " CAST(DTLEI AS DATE) AS DTLEI, ANOLEI, ANOINICIAL, EXCLUIDO_SIMAM, ENVIADO_TCE, "
    "PK_PR_LEIATO"
    " FROM PR_LEIATO ORDER BY CODIGO";

// Takes the cursor by value, so it is released when the rows have been read. Unset codes stay
// nullopt instead of becoming 0, which keeps them distinct in localizar.
std::vector<AtoLei> lerAtos(db::Cursor c) {
    std::vector<AtoLei> atos;
    while (c.next()) {
        AtoLei a;
        a.CODIGO = static_cast<int>(c.integer(0));
        if (!c.isNull(1)) a.KOLV_CODIGO = c.integer(1);
        a.KOLV_LEIATO = util::Aparado(c.text(2));
        a.KOLV_CAD = util::Aparado(c.text(3));
        a.TB = util::Aparado(c.text(4));
        a.TIPO = util::Aparado(c.text(5));
        a.ESCOPO = util::Aparado(c.text(6));
        if (!c.isNull(7)) a.TIPO_COD = static_cast<int>(c.integer(7));
        if (!c.isNull(8)) a.ESCOPO_COD = static_cast<int>(c.integer(8));
        a.DTLEI = dataDe(c, 9);
        a.ANOLEI = util::Aparado(c.text(10));
        a.ANOINICIAL = util::Aparado(c.text(11));
        a.EXCLUIDO_SIMAM = util::Aparado(c.text(12));
        a.ENVIADO_TCE = util::Aparado(c.text(13));
        a.PK_PR_LEIATO = c.integer(14);
        atos.push_back(std::move(a));
    }
    return atos;
}

} // namespace

RegistroLeiAto RegistroLeiAto::carregar(db::Connection& conexao) {
    return RegistroLeiAto(lerAtos(conexao.query(kSqlRegistro)));
}

RegistroLeiAto RegistroLeiAto::carregar(db::Transaction& transacao) {
    return RegistroLeiAto(lerAtos(transacao.query(kSqlRegistro)));
}

// Turns the key values into criteria, one per leading index field, and scans the acts in code
// order until one meets them all. An empty key sets no criteria and therefore returns the first
// act's code, or nothing for an empty registry.
std::optional<int> RegistroLeiAto::localizar(std::string_view indice,
                                             const std::vector<std::string>& chave) const {
    const std::vector<Campo> campos = camposDoIndice(indice);
    // Checked before the loop below, which uses the same position for value and field and would
    // otherwise read past the end of campos.
    if (chave.size() > campos.size())
        throw std::invalid_argument("Chave com mais valores que o índice: " + std::string(indice));
    // Like a key search on an index, fewer values than fields match on the leading fields.
    struct Criterio {
        Campo campo;
        std::optional<std::int64_t> numero; // integer fields
        std::string texto;
        bool vazio;
    };
    std::vector<Criterio> criterios;
    for (std::size_t i = 0; i < chave.size(); ++i) {
        Criterio k{campos[i], std::nullopt, util::Aparado(chave[i]), false};
        k.vazio = k.texto.empty();
        if (ehInteiro(k.campo) && !k.vazio) {
            k.numero = inteiro(k.texto);
            // No act can match, so the scan is skipped. Numeric comparison also makes "007" find
            // code 7, whereas in a text field "007" and "7" differ.
            if (!k.numero) return std::nullopt; // a text that is no number matches no code
        }
        criterios.push_back(std::move(k));
    }
    for (const AtoLei& a : atos_) {
        const bool casa = std::all_of(criterios.begin(), criterios.end(), [&](const Criterio& k) {
            if (ehInteiro(k.campo)) {
                const auto v = inteiroDe(a, k.campo);
                // An empty key value asks for acts where the field is unset. With a number given,
                // an unset field compares unequal, since an empty optional never equals a filled
                // one.
                return k.vazio ? !v.has_value() : v == k.numero;
            }
            return textoDe(a, k.campo) == k.texto;
        });
        if (casa) return a.CODIGO;
    }
    return std::nullopt;
}

// The values must stand in the order of the index fields. Acts whose exclusion mark is anything
// but "N" are not found. For sources with their own start year, such as PPA_CADASTRO, the year to
// pass is that start year: a plan registered with 2010 is not found with 2012.
std::optional<int> RegistroLeiAto::codigoAto(std::int64_t kolvCodigo, std::string_view tb,
                                             std::string_view exercicio) const {
    return localizar("KOLV_CODIGO;TB;EXCLUIDO_SIMAM;ANOINICIAL",
                     {std::to_string(kolvCodigo), std::string(tb), "N", std::string(exercicio)});
}

std::string RegistroLeiAto::textoCodigoAto(std::int64_t kolvCodigo, std::string_view tb,
                                           std::string_view exercicio) const {
    const auto c = codigoAto(kolvCodigo, tb, exercicio);
    return c ? std::to_string(*c) : std::string();
}

// ------------------------------------------------------------------ completeness check

bool LeiAto_MSG(const RegistroLeiAto& registro, const QString& ano, engine::LogErros& log) {
    const QString resolver = QStringLiteral(" MÓDULO KAVRO/PPA - CADASTRO DE LEIS DIVERSAS.");
    // Any act of the scope that is not excluded will do, whatever its type or source. The year is
    // not part of this index, so an act of another year satisfies the check as well.
    auto existe = [&](int escopo) {
        return registro.localizar("ESCOPO_COD;EXCLUIDO_SIMAM", {std::to_string(escopo), "N"})
            .has_value();
    };
    bool falta = false;
    // Logs one missing act and remembers it. The checks below are independent, so a single run
    // reports every scope that fails.
    auto registrar = [&](const QString& descricao) {
        log.Gravar_Erro(QStringLiteral("LeiAto"), descricao, 0, resolver);
        falta = true;
    };
    // The only check that depends on the year: scope 59 is asked for in 2013 alone, while scopes 7
    // and 16 are required whatever the year.
    if (ano.trimmed() == QLatin1String("2013") && !existe(59))
        registrar(QStringLiteral("REGRAS 5389 e 5390: Ato de FIXAÇÃO/REFIXAÇÃO DOS SUBSÍDIOS DOS "
                                 "AGENTES POLÍTICOS não foi cadastrado."));
    if (!existe(7))
        registrar(QStringLiteral("REGRA 5113: O Ato que tratou da Programação Financeira e do "
                                 "Cronograma de Desembolso não foi cadastrada."));
    if (!existe(16))
        registrar(
            QStringLiteral("REGRA 5114: Ato do escopo \"Comissão de Recebimento de Bens\" não "
                           "foi cadastrado."));
    return falta;
}

} // namespace kavro::cadastros
