// The agreement cross-check of the inconsistency checker: agreements of the month still
// without their chronological number, and agreements whose sphere the court does not know.
// Either finding makes the check answer true.

#include "modules/contabil/convenio_verificacao.h"
#include "tests/layouts/municipioteste.h"
#include "tests/support/arquivos.h"
#include "tests/support/cancelamento.h"
#include "tests/support/testdatabase.h"

#include <gtest/gtest.h>

using namespace kavro;

namespace {

struct CasoConvenio {
    const char* nome;
    const char* esfera;      // of agreement 2, signed last year (NULL: none)
    bool numerado;           // agreement 1, of March, has its chronological number
    std::vector<int> passos; // the steps that find something, in the log's order
};

void PrintTo(const CasoConvenio& c, std::ostream* os) {
    *os << c.nome;
}

struct ConvenioIncons : ::testing::TestWithParam<CasoConvenio> {
    test::TestDatabase database;
    std::shared_ptr<db::Connection> c = database.connection();
    test::TempDir out;
    test::CancelaApos progress;
    engine::Sessao sessao;

    void SetUp() override { test::prepararMunicipio(c, sessao, out); }

    void convenio(int numero, int empresa, db::Date data, const char* esfera,
                  std::optional<int> seq, const char* sit = nullptr) {
        c->execute("INSERT INTO CADCONV (CONVENIO, EMPRESA, DATA, TIPOESFERA, SEQ_ORDCRO, "
                   "PR_CODSIT) VALUES (?, ?, ?, ?, ?, ?)",
                   {db::param(numero), db::param(empresa), data,
                    esfera ? db::Param(std::string(esfera)) : db::Param(db::Null{}),
                    seq ? db::Param(db::param(*seq)) : db::Param(db::Null{}),
                    sit ? db::Param(std::string(sit)) : db::Param(db::Null{})});
    }
};

} // namespace

TEST_P(ConvenioIncons, EitherStepsFindingIsAnInconsistency) {
    const CasoConvenio& caso = GetParam();
    convenio(1, 1, db::Date{2024, 3, 10}, "F",
             caso.numerado ? std::optional<int>(1) : std::nullopt);
    convenio(2, 1, db::Date{2023, 6, 1}, caso.esfera, 7);
    // Neither step looks at the transfer system's agreements nor at another entity's.
    convenio(3, 1, db::Date{2024, 3, 11}, "Z", std::nullopt, "904512345");
    convenio(4, 2, db::Date{2024, 3, 12}, "Z", std::nullopt);
    // Another month's agreement without number is that month's business.
    convenio(5, 1, db::Date{2024, 4, 1}, "M", std::nullopt);

    engine::LogErros log;
    std::atomic<int> parar{0};
    const engine::ContextoRemessa contexto{"0001234", 1, 3, catalogo::TipoRemessa::Mensal, 1, 2024};
    engine::Execucao execucao(sessao, contexto, log, progress, parar);
    EXPECT_EQ(contabil::Convenio_INCONS(execucao), !caso.passos.empty());

    std::vector<std::pair<QString, QString>> esperado;
    for (int passo : caso.passos)
        if (passo == 1)
            esperado.push_back(
                {QStringLiteral("Atualização de código sequencial para o arquivo não foi "
                                "realizado. "),
                 QStringLiteral("Execute o procedimento de atualização de sequência de códigos "
                                "para o mês 03.\rMÓDULO KAVRO - ATU. SEQUÊNCIAS - CONVÊNIOS")});
        else
            esperado.push_back(
                {QStringLiteral("Tipo de Esfera não informado ou não existe na tabela padrão "
                                "TipoEsferaGoverno do TCE. "),
                 QStringLiteral("MÓDULO CONTAS - CADASTRO DE CONVÊNIO (CONVÊNIO Nº 2)")});
    std::vector<std::pair<QString, QString>> achados;
    for (const auto& e : log.linhas()) {
        EXPECT_EQ(e.ARQUIVO, QStringLiteral("Convenio"));
        achados.push_back({e.DESCRICAO, e.RESOLVER});
    }
    EXPECT_EQ(achados, esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, ConvenioIncons,
                         ::testing::Values(CasoConvenio{"emOrdem", "E", true, {}},
                                           // Only the first step: the check still answers true.
                                           CasoConvenio{"semNumero", "X", false, {1}},
                                           CasoConvenio{"esferaDesconhecida", "Z", true, {2}},
                                           CasoConvenio{"esferaAusente", nullptr, true, {2}},
                                           CasoConvenio{"ambos", "Z", false, {1, 2}}),
                         [](const auto& info) { return std::string(info.param.nome); });
