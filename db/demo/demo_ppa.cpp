#include "db/demo/demo.h"

#include "shell/cp1252.h"

#include <string>

namespace kavro::demo {

namespace {

std::string t(const char* utf8) {
    return utf8ToCp1252(utf8);
}

db::Param n(std::int64_t v) {
    return v;
}

} // namespace

// The multi-year plan of the city hall as its court files read it: the budget's projects and
// activities, the programmes' indicators, the alteration law's justification and versions, and
// the movement tables as the chronological updater leaves them for January (the approved plan)
// and April (the alteration law). Faults the checks find: an alteration of a yearly value
// without justification and a negative physical goal; a final programme without indicator.
void preencherPpa(const DemoContexto& ctx) {
    const int ano = ctx.ano;
    db::Transaction tx = ctx.conexao.begin();
    const std::string entidade = "0009101";

    // Projects and activities: every one the appropriations and the plan actions use.
    auto projeto = tx.prepare("UPDATE OR INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES (?, ?)"
                              " MATCHING (PROJATIV)");
    for (auto c = tx.query("SELECT DISTINCT PROJATIV FROM DESDIS WHERE PROJATIV IS NOT NULL"
                           " UNION SELECT DISTINCT PROJATIV FROM PPA_ACOES"
                           " WHERE PROJATIV IS NOT NULL ORDER BY 1");
         c.next();) {
        const std::string codigo = c.text(0);
        const bool projetoDeObra = codigo[0] == '1';
        projeto.execute({codigo, t(projetoDeObra ? "CONSTRUÇÃO E AMPLIAÇÃO DE PRÓPRIOS MUNICIPAIS"
                                                 : "MANUTENÇÃO DAS ATIVIDADES DA SECRETARIA")});
    }

    // The budget's actions of before the 2012 plan, for the plan actions' old codes.
    tx.execute("INSERT INTO TABACAO (PROJATIV, NOME) SELECT DISTINCT PROJATIV, 'ATIVIDADE' FROM"
               " PPA_ACOES WHERE PROJATIV IS NOT NULL");
    // The alteration law also excludes the action of the miscellaneous law (a correlated one).
    tx.execute("INSERT INTO PPA_ACAOALT (CODALT, CODACAO, CODPROG, CODLEI, SITUACAO, NATUREZA)"
               " SELECT 3, CODACAO, CODPROG, 3, 'EX', '01' FROM PPA_ACOES"
               " WHERE CODLEI_DIVERSAS IS NOT NULL AND EMPRESA = 1 AND CODPROG IS NOT NULL"
               " ROWS 1");
    tx.execute("UPDATE PPA_CADASTRO SET JUSTIFICA = ? WHERE CODLEI = 3",
               {t("Revisão do plano: inclusão de ações de saneamento e exclusão de ação "
                  "concluída.")});
    tx.execute("UPDATE PPA_ACOES SET ANO1 = 100000, ANO2 = 120000, ANO3 = 130000, ANO4 = 140000,"
               " ACAO2012_PR = CODACAO - 100, VERSAO2012_PR = 1 WHERE CODACAO > 100");

    // Indicators of both programmes under the plan law, one included by the alteration law.
    auto meta = tx.prepare("INSERT INTO PPA_METAS (CODMETA, CODPROG, CODLEI, TIPO_LANC, ANO1, ANO2,"
                           " ANO3, ANO4, OBJET_MILENIO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    meta.execute({n(11), n(1), n(1), std::string("NV"), n(50), n(60), n(70), n(80), n(2)});
    meta.execute({n(12), n(2), n(1), std::string("NV"), n(95), n(96), n(97), n(98), n(4)});
    meta.execute({n(13), n(1), n(3), std::string("IN"), n(0), n(10), n(20), n(30), db::Null{}});
    auto metaAlt = tx.prepare("INSERT INTO PPA_METAALT (CODALT, CODMETA, CODPROG, CODLEI, SITUACAO,"
                              " ANO1, ANO2, ANO3, ANO4) VALUES (?, ?, ?, 3, ?, ?, ?, ?, ?)");
    metaAlt.execute({n(11), n(11), n(1), db::Null{}, n(50), n(65), n(75), n(85)});
    metaAlt.execute({n(12), n(12), n(2), std::string("EX"), n(0), n(0), n(0), n(0)});

    // The alteration law in the act registry, after the acts already there.
    tx.execute("INSERT INTO PR_LEIATO (CODIGO, PK_PR_LEIATO, DB, KOLV_CODIGO, KOLV_LEIATO,"
               " KOLV_CAD, TB, TIPO, ESCOPO, TIPO_COD, ESCOPO_COD, DTLEI, ANOLEI, ANOINICIAL,"
               " EXCLUIDO_SIMAM) SELECT MAX(CODIGO) + 1, -(MAX(CODIGO) + 1), 0, 3, '2140', ?,"
               " 'PPA_CADASTRO', ?, 'PPA', 1, 1, ?, ?, ?, 'N' FROM PR_LEIATO",
               {t("Cadastro do PPA/LDO"), t("Lei Ordinária"), db::Timestamp{{ano, 3, 20}, 0},
                std::to_string(ano), std::to_string(ano)});

    const db::Date janeiro{ano, 1, 2}, abril{ano, 4, 1};
    auto programa = tx.prepare(
        "INSERT INTO PR_MOVIMENTOPROGRAMA (IDPESSOA, PROGRAMA, CODLEI, TABELA, TIPOMOV, DTMOV,"
        " SEQ_ORDCRO, FINALISTICO, OBJETIVO, DESCRICAO, NOTA)"
        " VALUES (?, ?, ?, 'PPA_CADASTRO', ?, ?, ?, ?, ?, ?, ?)");
    for (auto c = tx.query("SELECT DISTINCT PROGRAMA FROM PPA_PROGRAMA ORDER BY 1"); c.next();)
        programa.execute({entidade, c.text(0), n(1), std::string("1"), janeiro, n(1),
                          std::string("S"), t("Garantir a prestação dos serviços públicos."),
                          t("GESTÃO DOS SERVIÇOS MUNICIPAIS"), db::Null{}});
    programa.execute({entidade, std::string("0050"), n(3), std::string("2"), abril, n(4),
                      std::string("S"), t("Ampliar a rede de saneamento."), t("SANEAMENTO BÁSICO"),
                      t("Programa criado pela revisão do plano.")});

    auto indicador = tx.prepare(
        "INSERT INTO PR_MOVIMENTOINDICADOR (IDPESSOA, CODMETA, PROGRAMA, CODLEI, TABELA, TIPOMOV,"
        " DTMOV, SEQ_ORDCRO, TIPOINDICADOR, TIPONATUREZA, PUBLICOALVO, DESCRICAO, DTBASE,"
        " MEDIDAESPERADA, MEDIDA, NOTA) VALUES (?, ?, (SELECT FIRST 1 P.PROGRAMA FROM"
        " PPA_PROGRAMA P WHERE P.CODPROG = ?), ?, 'PPA_CADASTRO', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?)");
    indicador.execute({entidade, n(11), n(1), n(1), std::string("1"), janeiro, n(1),
                       std::string("1"), std::string("E"), std::string("1"),
                       t("TAXA DE ATENDIMENTO"), db::Date{ano - 2, 1, 1}, db::Decimal(4550, 2),
                       std::string("5"), db::Null{}});
    indicador.execute({entidade, n(12), n(2), n(1), std::string("1"), janeiro, n(1),
                       std::string("7"), std::string("H"), std::string("3"),
                       t("ÍNDICE DE SATISFAÇÃO"), db::Date{ano - 2, 1, 1}, db::Decimal(90, 0),
                       std::string("3"), db::Null{}});
    indicador.execute({entidade, n(13), n(1), n(3), std::string("2"), abril, n(4), std::string("2"),
                       std::string("E"), std::string("2"), t("DOMICÍLIOS LIGADOS À REDE"),
                       db::Date{ano, 1, 1}, db::Decimal(0, 0), std::string("1"),
                       t("Indicador incluído pela revisão do plano.")});

    // The actions' movements: January for the approved plan, April for the alteration law.
    auto acao = tx.prepare(
        "INSERT INTO PR_MOVIMENTOACAO (IDPESSOA, CODACAO, CODLEI, TABELA, TIPOMOV, DTMOV,"
        " SEQ_ORDCRO, FUNCAO, SUBFUNCAO, NATUREZA, TIPOEXECUCAO, TIPOACAO, ACAOCONTINUA,"
        " DESCRICAO, CODPRODUTO, MEDIDA, DTINICIO, DTFIM, NOTA) SELECT ?, A.CODACAO,"
        " COALESCE(A.CODLEI_DIVERSAS, A.CODLEI), IIF(A.CODLEI_DIVERSAS IS NULL, 'PPA_CADASTRO',"
        " 'CAD_LEISDIVERSAS'), ?, ?, ?, A.FUNCAO, A.SUBFUNCAO, '1', '1', '2', '1', ?, '001',"
        " '5', ?, ?, ? FROM PPA_ACOES A WHERE A.EMPRESA = 1 AND A.CODACAO = ?");
    auto anual = tx.prepare(
        "INSERT INTO PR_MOVIMENTOACAOANO (IDPESSOA, CODACAO, CODLEI, TABELA, TIPOMOV, DTMOV,"
        " SEQ_ORDCRO, ANO, METAFISICA, RECURSO, NOTA) VALUES (?, ?, ?, 'PPA_CADASTRO', ?, ?, ?,"
        " ?, ?, ?, ?)");
    const db::Date inicio{ano - 2, 1, 1}, fim{ano + 1, 12, 31};
    for (auto c = tx.query("SELECT CODACAO, CODLEI, TIPO_LANC FROM PPA_ACOES WHERE EMPRESA = 1"
                           " AND CODPROG IS NOT NULL ORDER BY CODACAO");
         c.next();) {
        const std::int64_t codacao = c.integer(0);
        const bool incluida = c.text(2) == "IN";
        const db::Date quando = incluida ? abril : janeiro;
        const std::string tipo = incluida ? "2" : "1";
        acao.execute({entidade, tipo, quando, n(incluida ? 4 : 1),
                      t(incluida ? "AMPLIAÇÃO DA REDE DE SANEAMENTO" : "MANUTENÇÃO DOS SERVIÇOS"),
                      inicio, fim,
                      incluida ? db::Param(t("Ação incluída pela revisão do plano."))
                               : db::Param(db::Null{}),
                      n(codacao)});
        for (int a = 0; a < 4; ++a)
            anual.execute({entidade, n(codacao), n(c.integer(1)), tipo, quando, n(incluida ? 4 : 1),
                           std::to_string(ano - 2 + a), db::Decimal(10 + a, 0),
                           db::Decimal(10000000 + a * 1000000, 2), db::Null{}});
    }
    // A yearly value altered by the alteration law without justification, with a negative goal.
    anual.execute({entidade, n(101), n(3), std::string("2"), db::Date{ano, 4, 3}, n(4),
                   std::to_string(ano), db::Decimal(-5, 0), db::Decimal(5000000, 2), db::Null{}});

    // The plan's execution in the exercise, as the suite's evaluation screen leaves it: the
    // December index of the city hall's actions and of the indicators, for the yearly
    // evaluation files; and the realised goals as the realised-goals window types them.
    const std::string exercicio = std::to_string(ano);
    tx.execute("INSERT INTO PPA_EVOLUCAO_ACAO (CODACAO, ANO, INDICEDEZ) SELECT CODACAO, ?,"
               " 5 + MOD(CODACAO, 7) * 2.5 FROM PPA_ACOES WHERE EMPRESA = 1",
               {exercicio});
    tx.execute("INSERT INTO PPA_EVOLUCAO_META (CODMETA, ANO, INDICEDEZ) SELECT CODMETA, ?,"
               " 40 + MOD(CODMETA, 5) * 10.25 FROM PPA_METAS WHERE CODMETA <> 13",
               {exercicio});
    tx.execute("INSERT INTO PPA_ACOES_APURA (CODACAO, MES, METAREALIZADA) SELECT CODACAO, '12',"
               " 8 FROM PPA_ACOES WHERE EMPRESA = 1");
    tx.execute("INSERT INTO PPA_METAS_APURA (CODMETA, MES, METAREALIZADA) SELECT CODMETA, '12',"
               " 45.5 FROM PPA_METAS");
    tx.commit();
}

} // namespace kavro::demo
