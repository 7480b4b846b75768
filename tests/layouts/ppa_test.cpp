// The plan files beyond their golden cases: the projects' sent marks over two runs, and the
// checker's routines over the movement tables.

#include "engine/tdmgerar.h"
#include "modules/planejamento/inconsistencias_ppa.h"
#include "modules/planejamento/verificacoes_ppa.h"
#include "tests/support/achadoslog.h"
#include "tests/support/arquivos.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

using namespace kavro;
using namespace kavro::engine;

namespace {

// Holds a city hall as entity 1 and a chamber as entity 2, of types 1 and 2. The plan tables start
// without rows from here, and some tests rely on that to provoke findings.
struct Ppa : ::testing::Test {
    test::TestDatabase database;
    // Depends on database being declared above it, as members are initialised in declaration
    // order.
    std::shared_ptr<db::Connection> c = database.connection();
    test::TempDir saida;

    void SetUp() override {
        c->execute("INSERT INTO CADCLI (DB, MEXER) VALUES (0, '2024')");
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO) VALUES (1, '0001234', 1)");
        c->execute("INSERT INTO TABEMPRESA (EMPRESA, CODAUDESP, TIPO) VALUES (2, '0005678', 2)");
    }

    // One run of 'arquivo' for the city hall; answers the file's bytes.
    std::string gerar(std::string_view arquivo, int mes = 4) {
        // The generator, session and sinks are new in each call, while the database and the output
        // folder are shared. What one run passes to the next is therefore what it wrote to the
        // tables, such as the sent marks.
        SilentProgress progresso;
        test::RecordingSink mensagens;
        Sessao sessao;
        sessao.conexao = c;
        sessao.exercicio = "2024";
        sessao.pastaDados = QString::fromStdString(saida.file("dados"));
        TDmGerar g(sessao, progresso, mensagens);
        g.definirPasta(QString::fromStdString(saida.file("saida")));
        g.definirContexto(
            ContextoRemessa{"0001234", 1, mes, catalogo::TipoRemessa::Mensal, 1, 2024});
        std::vector<std::string_view> selecao{arquivo};
        g.selecionar(selecao);
        EXPECT_TRUE(g.executar());
        // A string_view need not end in a null character, so its length is passed along with the
        // pointer.
        return test::bytesOf(g.pasta() + QString::fromUtf8(arquivo.data(), int(arquivo.size())) +
                             ".txt");
    }

    std::vector<std::string> marcados() {
        std::vector<std::string> r;
        // The codes are compared and sorted as text, so "0012" and "12" stay two different
        // projects.
        for (auto q = c->query("SELECT PROJATIV FROM TABPROJATIV WHERE ENVIADO_TCE = 'S'"
                               " ORDER BY PROJATIV");
             q.next();)
            r.push_back(q.text(0));
        return r;
    }
};

} // namespace

// The marks are bound as the text codes they are: "0012" marks neither "12" (the same number)
// nor fails on a code that is no number ("A1").
TEST_F(Ppa, ProjetoAtividadeWritesEachProjectOnceAndMarksOnlyTheCodesWritten) {
    // Projects 0012 and A1 belong to the city hall, while 12 belongs to the chamber. Treating
    // codes as numbers would mix up 0012 with 12 and could not handle A1.
    for (const char* sql : {
             "INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, PROGRAMA, PROJATIV)"
             " VALUES (1, 1, '02', '001', '0010', '0012')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, PROGRAMA, PROJATIV)"
             " VALUES (2, 1, '02', '001', '0010', 'A1')",
             "INSERT INTO DESDIS (FICHA, EMPRESA, ORGAO, UNIDADE, PROGRAMA, PROJATIV)"
             " VALUES (3, 2, '01', '001', '0002', '12')",
             "INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('0012', 'MANUTENCAO')",
             "INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('12', 'DA CAMARA')",
             "INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('A1', 'OBRAS')",
         })
        c->execute(sql);

    // The file pads the code to four characters, so A1 is written as 00A1; the mark must still
    // find the unpadded A1 in the table.
    EXPECT_EQ(gerar("ProjetoAtividade"), "0001234|0012|2024|MANUTENCAO|\r\n"
                                         "0001234|00A1|2024|OBRAS|\r\n");
    EXPECT_EQ(marcados(), (std::vector<std::string>{"0012", "A1"}));
    // The second run is for the same month, so the marks left by the first are what empties it. It
    // must neither add nor remove marks.
    EXPECT_EQ(gerar("ProjetoAtividade"), "");
    EXPECT_EQ(marcados(), (std::vector<std::string>{"0012", "A1"}));
}

namespace {

// Calls single checking routines without going through the generator. The log belongs to the
// fixture and grows with each call to rodar, so findings of several routines can be compared as
// one list, or the log must be reset between them.
struct Verificacao : Ppa {
    LogErros log;
    SilentProgress progresso;
    std::atomic<int> parar{0};
    Sessao sessao;

    // Answers what the routine answers: in these tests true when it logged something and false
    // when it had nothing to check. The default month 4 matches the April dates of the movements
    // inserted below, and tipoEntidade 2 stands for the chamber.
    bool rodar(bool (*rotina)(Execucao&), int mes = 4, int tipoEntidade = 1) {
        sessao.conexao = c;
        const ContextoRemessa contexto{"0001234",    1,   mes, catalogo::TipoRemessa::Mensal,
                                       tipoEntidade, 2024};
        Execucao execucao(sessao, contexto, log, progresso, parar);
        return rotina(execucao);
    }
    // Gives each entry as file, line, description and hint joined by bars. A carriage return shows
    // as a backslash followed by r, hence the doubled backslashes in the expected texts.
    std::vector<std::string> achados() const { return test::linhasDoLog(log); }
};

// Description and hint in the joined form of achados(), cut just before the table name that each
// case appends.
const char* kSemSequencia = "Atualização de código sequencial para o arquivo não foi realizado.|"
                            "Execute o procedimento de atualização de sequência de códigos.\\r"
                            "MÓDULO KAVRO - ATU. SEQUÊNCIAS - ";

} // namespace

// No movement is inserted, so the same empty month is checked twice for each routine, first as a
// chamber and then as a city hall.
TEST_F(Verificacao, AMonthWithoutMovementsAsksForTheUpdaterAndTheChamberIsNotChecked) {
    struct Caso {
        bool (*rotina)(Execucao&);
        const char* arquivo;
        const char* tabela;
    };
    for (const Caso& caso :
         {Caso{planejamento::MovimentoPrograma_MSG, "MovimentoPrograma", "MOVIMENTO PROGRAMA"},
          Caso{planejamento::MovimentoIndicador_INCONS, "MovimentoIndicador",
               "MOVIMENTO INDICADOR"},
          Caso{planejamento::MovimentoAcao_MSG, "MovimentoAcao", "MOVIMENTO AÇÃO"}}) {
        // Drops the finding of the previous routine, which would otherwise break the check for an
        // empty log.
        log = LogErros();
        // The entity type alone silences the routine: the movements are missing here too, yet
        // nothing is logged.
        EXPECT_FALSE(rodar(caso.rotina, 4, 2)) << caso.arquivo;
        EXPECT_TRUE(log.linhas().empty()) << caso.arquivo;
        EXPECT_TRUE(rodar(caso.rotina)) << caso.arquivo;
        EXPECT_EQ(achados(), (std::vector<std::string>{std::string(caso.arquivo) + "|0|" +
                                                       kSemSequencia + caso.tabela}));
    }
}

// Every finding of an action movement is the action file's, its justification included.
TEST_F(Verificacao, MovimentoAcaoLogsEachRuleUnderItsOwnFile) {
    // The movements carry just the action's code. The programme 0010, project 2001 and unit 001
    // that appear in the messages come from the PPA_ACOES row.
    for (const char* sql : {
             "INSERT INTO PPA_ACOES (CODACAO, EMPRESA, PROGRAMA, PROJATIV, UNIDADE)"
             " VALUES (101, 1, '0010', '2001', '001')",
             // Sound: a new action of the plan.
             "INSERT INTO PR_MOVIMENTOACAO (IDPESSOA, CODACAO, CODLEI, TIPOMOV, DTMOV, NATUREZA,"
             " TIPOEXECUCAO, TIPOACAO, CODPRODUTO, MEDIDA) VALUES ('0001234', 101, 1, '1',"
             " '2024-04-01', '99', '99', '7', '001', '13')",
             // Every rule broken by one alteration.
             "INSERT INTO PR_MOVIMENTOACAO (IDPESSOA, CODACAO, CODLEI, TIPOMOV, DTMOV, NATUREZA,"
             " TIPOEXECUCAO, TIPOACAO, CODPRODUTO, MEDIDA) VALUES ('0001234', 101, 3, '2',"
             " '2024-04-02', '4', '3', '8', NULL, '14')",
             // Another entity's and another month's are not read.
             "INSERT INTO PR_MOVIMENTOACAO (IDPESSOA, CODACAO, CODLEI, TIPOMOV, DTMOV)"
             " VALUES ('0005678', 101, 3, '2', '2024-04-02')",
             "INSERT INTO PR_MOVIMENTOACAO (IDPESSOA, CODACAO, CODLEI, TIPOMOV, DTMOV)"
             " VALUES ('0001234', 101, 3, '2', '2024-05-02')",
         })
        c->execute(sql);
    EXPECT_TRUE(rodar(planejamento::MovimentoAcao_MSG));
    const std::string suporte =
        "|ENTRE EM CONTATO COM O SUPORTE KOLV. (PROGRAMA Nº 0010, AÇÃO Nº 101)";
    // One row gives all six findings, as a failed rule does not stop the ones after it. The order
    // is that of the checks, with the two unnumbered messages before errors 36 to 41. The
    // justification is asked of the alteration, TIPOMOV 2, and not of the new action, which has
    // none either.
    EXPECT_EQ(
        achados(),
        (std::vector<std::string>{
            "MovimentoAcao|2|Tipo de unidade de medida não informado ou não existe na tabela "
            "padrão do TCE. |MÓDULO PPA - CADASTRO DE UNIDADE DE MEDIDA (SIGLA 001)",
            "MovimentoAcao|2|Código do produto da ação não informado. |MÓDULO PPA - CADASTRO DE "
            "PROJETO E ATIVIDADE.\\r(PROGRAMA Nº 0010, AÇÃO Nº 101, PROJETO ATIVIDADE Nº 2001)",
            "MovimentoAcao|2|ERRO 36: O código da Natureza da Ação não existe na tabela padrão do "
            "TCE.\\rTabela padrão TCE NaturezaAcao" +
                suporte,
            "MovimentoAcao|2|ERRO 37: O código do Tipo de Execução da Ação não existe na tabela "
            "padrão do TCE.\\rTabela padrão TCE TipoExecucaoAcao" +
                suporte,
            "MovimentoAcao|2|ERRO 38: O código do Tipo da Ação não existe na tabela padrão do "
            "TCE.\\rTabela padrão TCE TipoAcao" +
                suporte,
            "MovimentoAcao|2|ERRO 41: Não foi informado a justificativa na lei do programa. "
            "|CADASTRO DE LEI DO PPA/LDO (CÓDIGO LEI Nº 3, PROGRAMA Nº 0010, AÇÃO Nº 101)",
        }));
}

// In both tables the first movement is sound and the later ones break rules, so the reported lines
// start at 2.
TEST_F(Verificacao, MovimentoProgramaAndMovimentoIndicadorFindTheirRules) {
    // Programme 0010 has a NULL note and passes because its TIPOMOV is 1; programme 0020 is an
    // alteration, and its note of two spaces counts as missing. Indicator 12 breaks four rules.
    // Indicator 13 has a note, a valid combination and a valid unit, which leaves the missing
    // audience as its one finding.
    for (const char* sql : {
             "INSERT INTO PR_MOVIMENTOPROGRAMA (IDPESSOA, PROGRAMA, CODLEI, TIPOMOV, DTMOV,"
             " FINALISTICO, NOTA) VALUES ('0001234', '0010', 1, '1', '2024-04-01', 'S', NULL)",
             "INSERT INTO PR_MOVIMENTOPROGRAMA (IDPESSOA, PROGRAMA, CODLEI, TIPOMOV, DTMOV,"
             " FINALISTICO, NOTA) VALUES ('0001234', '0020', 3, '2', '2024-04-02', 'X', '  ')",
             "INSERT INTO PR_MOVIMENTOINDICADOR (IDPESSOA, CODMETA, PROGRAMA, CODLEI, TIPOMOV,"
             " DTMOV, TIPOINDICADOR, TIPONATUREZA, PUBLICOALVO, MEDIDA) VALUES ('0001234', 11,"
             " '0010', 1, '1', '2024-04-01', '999', 'O', '10', '999')",
             "INSERT INTO PR_MOVIMENTOINDICADOR (IDPESSOA, CODMETA, PROGRAMA, CODLEI, TIPOMOV,"
             " DTMOV, TIPOINDICADOR, TIPONATUREZA, PUBLICOALVO, MEDIDA) VALUES ('0001234', 12,"
             " '0010', 3, '2', '2024-04-02', '5', 'E', '11', NULL)",
             "INSERT INTO PR_MOVIMENTOINDICADOR (IDPESSOA, CODMETA, PROGRAMA, CODLEI, TIPOMOV,"
             " DTMOV, TIPOINDICADOR, TIPONATUREZA, PUBLICOALVO, MEDIDA, NOTA) VALUES ('0001234',"
             " 13, '0020', 3, '2', '2024-04-03', '1', 'E', NULL, '1', 'Revisão.')",
         })
        c->execute(sql);
    EXPECT_TRUE(rodar(planejamento::MovimentoPrograma_MSG));
    // Adds to the same log, so the expected list holds the programme's findings first and then the
    // indicator's.
    EXPECT_TRUE(rodar(planejamento::MovimentoIndicador_INCONS));
    const std::string onde = "(CÓDIGO LEI Nº 3, PROGRAMA Nº 0010, META (INDICADOR) Nº 12)";
    // Error 17 has two texts: indicator 12 has the unknown audience code 11, while indicator 13
    // has none at all and is told that it was not informed.
    EXPECT_EQ(
        achados(),
        (std::vector<std::string>{
            "MovimentoPrograma|2|ERRO 5: Não foi informado a justificativa na lei do programa. "
            "|CADASTRO DE LEI DO PPA/LDO (CÓDIGO LEI Nº 3, PROGRAMA Nº 0020)",
            "MovimentoPrograma|2|ERRO 10: Valor inválido para o programa finalístico.|CADASTRO "
            "DE PROGRAMA DO PPA/LDO (CÓDIGO LEI Nº 3, PROGRAMA Nº 0020)",
            "MovimentoIndicador|2|ERRO 16: A combinação entre Tipo de Indicador e Natureza do "
            "Indicador não existe na tabela padrão do TCE. \\rTabela padrão TCE "
            "TipoXNaturezaIndicador|MÓDULO PPA - CADASTRO DE PROGRAMAS DO PPA/LDO - " +
                onde,
            "MovimentoIndicador|2|ERRO 17: O tipo do público alvo não existe na tabela padrão do "
            "TCE.\\rTabela padrão TCE TipoPublicoAlvo|MÓDULO PPA - CADASTRO DE PROGRAMAS E METAS "
            "DO PPA \\r(PROGRAMA Nº 0010, INDICADOR Nº 12)",
            "MovimentoIndicador|2|ERRO 19: Não foi informado a justificativa na lei ligada ao "
            "indicador e programa. |MÓDULO PPA - CADASTRO DE LEI DO PPA/LDO (CÓDIGO LEI Nº 3, "
            "PROGRAMA Nº 0010)",
            "MovimentoIndicador|2|ERRO 1457: Tipo de unidade de medida não informado ou não "
            "existe na tabela padrão do TCE. |MÓDULO PPA - CADASTRO DE UNIDADE DE MEDIDA " +
                onde,
            "MovimentoIndicador|3|ERRO 17: O tipo do público alvo não foi informado no "
            "cadastro.|MÓDULO PPA - CADASTRO DE PROGRAMAS E METAS DO PPA \\r(PROGRAMA Nº 0020, "
            "INDICADOR Nº 13)",
        }));
}

TEST_F(Verificacao, EveryMillenniumGoalWithoutIndicatorIsNamed) {
    std::int64_t codigo = 1;
    // Of the goals 1 to 8, numbers 4 and 7 are missing. The second 2 shows that a goal used by two
    // indicators does no harm.
    for (int objetivo : {1, 2, 3, 5, 6, 8, 2})
        c->execute("INSERT INTO PPA_METAS (CODMETA, OBJET_MILENIO) VALUES (?, ?)",
                   {std::int64_t{codigo++}, std::int64_t{objetivo}});
    EXPECT_TRUE(rodar(planejamento::MedidaEsperadaObjetivoMilenio_MSG5025));
    const std::string resolver = "|Informe o objetivo do milênio para o indicador do PPA.\\r"
                                 "MÓDULO PPA - CADASTRO DE METAS/PROGRAMAS DO PPA";
    // The line number of these findings is the number of the missing goal, not a row of a file.
    EXPECT_EQ(achados(),
              (std::vector<std::string>{
                  "MedidaEsperadaObjetivoMilenio|4|REGRA 5025: Objetivo do milênio Nº 4 não foi "
                  "cadastrado na Meta/Indicador do PPA" +
                      resolver,
                  "MedidaEsperadaObjetivoMilenio|7|REGRA 5025: Objetivo do milênio Nº 7 não foi "
                  "cadastrado na Meta/Indicador do PPA" +
                      resolver}));
}

// A Decimal is built from its digits and its scale, so 150050 with scale 2 is 1500.50. The cases
// cover padding, as 12345678.9 ends in ,90, and rounding with a carry, as 999.999 becomes 1.000,00
// and gains a separator. The sign must survive a zero whole part, as in -0,50.
TEST(PpaValores, AmountsInMessagesHaveThousandsAndTwoDecimals) {
    const std::pair<db::Decimal, const char*> casos[] = {
        {db::Decimal(150050, 2), "1.500,50"}, {db::Decimal(0, 0), "0,00"},
        {db::Decimal(-50, 2), "-0,50"},       {db::Decimal(123456789, 1), "12.345.678,90"},
        {db::Decimal(999999, 3), "1.000,00"}, {db::Decimal(-1234567, 2), "-12.345,67"},
    };
    for (const auto& [valor, texto] : casos)
        EXPECT_EQ(planejamento::valorMensagem(valor).toStdString(), texto) << texto;
}

namespace {

// Records the rules' captions and sets the stop flag once the given caption shows.
struct ProgressoDoVerificador : SilentProgress {
    std::vector<std::string> legendas;
    // Must point to the flag given to Execucao before the routines run, since criar writes through
    // it without a test for null.
    std::atomic<int>* parar = nullptr;
    std::string pararEm;
    void criar(const QString& titulo, const QString& mensagem) override {
        legendas.push_back(titulo.toStdString());
        EXPECT_EQ(mensagem, QStringLiteral("Aguarde: Verificando Inconsistências."));
        // The flag goes up while the caption is being shown, so the routine just announced still
        // runs and the stop takes effect before the next one.
        if (titulo.toStdString() == pararEm) parar->store(1);
    }
};

} // namespace

// The plan's routines of the checker's planning module: a city hall's month, its opening,
// another entity and a cancel between two routines.
TEST_F(Ppa, TheCheckerRunsThePlanRoutinesInOrderForTheCityHall) {
    // arquivos lists the files with findings, which can be fewer than the captions, because a
    // routine may run without logging anything.
    struct Caso {
        int tipoEntidade;
        catalogo::TipoRemessa remessa;
        const char* pararEm;
        bool erros;
        std::vector<std::string> legendas, arquivos;
    };
    // Indicators come before programmes and actions. The captions are compared as a list, so a
    // change in the order of the routines fails here.
    const std::vector<std::string> doMes{"Movimento de Indicador.", "Movimento de Programa.",
                                         "Movimento de Ação."};
    const std::vector<std::string> arquivosDoMes{"MovimentoIndicador", "MovimentoPrograma",
                                                 "MovimentoAcao"};
    // Takes both lists by value, so doMes and arquivosDoMes stay unchanged and can be used by
    // several cases.
    auto mais = [](std::vector<std::string> a, std::vector<std::string> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The monthly routines log something because the month has no movements. The opening runs
    // three more, of which only the millennium goals find something in the empty tables. In the
    // last case the stop is raised at the second caption: both routines started so far have
    // logged, the third never shows, and the answer is still true.
    const Caso casos[] = {
        {1, catalogo::TipoRemessa::Mensal, "", true, doMes, arquivosDoMes},
        {2, catalogo::TipoRemessa::Mensal, "", false, {}, {}},
        {2, catalogo::TipoRemessa::Abertura, "", false, {}, {}},
        {1, catalogo::TipoRemessa::Abertura, "", true,
         mais(doMes, {"Movimento das Ações Anuais.", "Medida Esperada do Objetivo do Milênio.",
                      "Programa X Indicador."}),
         mais(arquivosDoMes, {"MedidaEsperadaObjetivoMilenio"})},
        {1,
         catalogo::TipoRemessa::Abertura,
         "Movimento de Programa.",
         true,
         {"Movimento de Indicador.", "Movimento de Programa."},
         {"MovimentoIndicador", "MovimentoPrograma"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.tipoEntidade) + " " + caso.pararEm);
        // The log and the stop flag are new for each case; a flag left at 1 would cancel whatever
        // ran after it.
        LogErros log;
        std::atomic<int> parar{0};
        ProgressoDoVerificador progresso;
        progresso.parar = &parar;
        progresso.pararEm = caso.pararEm;
        Sessao sessao;
        sessao.conexao = c;
        const ContextoRemessa contexto{"0001234", 1, 1, caso.remessa, caso.tipoEntidade, 2024};
        Execucao execucao(sessao, contexto, log, progresso, parar);
        EXPECT_EQ(planejamento::verificarPlanoPlurianual(execucao), caso.erros);
        EXPECT_EQ(progresso.legendas, caso.legendas);
        std::vector<std::string> arquivos;
        for (const auto& linha : test::linhasDoLog(log)) {
            // Keeps the part before the first bar, which is the file name. Consecutive equal names
            // are then merged, so the separate findings for each missing goal count as one file
            // while the order of the files is still checked.
            const std::string arquivo = linha.substr(0, linha.find('|'));
            if (arquivos.empty() || arquivos.back() != arquivo) arquivos.push_back(arquivo);
        }
        EXPECT_EQ(arquivos, caso.arquivos);
    }
}
