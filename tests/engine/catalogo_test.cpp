/*
 * Pins down the catalogue of modules and output files: its order, its lookups, its captions, and
 * the rules that decide which files a run generates. A preset yields a set of checked boxes
 * through caixasMarcadas, and selecao turns that into the files to generate by adding those that
 * have no box of their own. A box-less file either follows the box of a companion or is always
 * selected. The expected sets are written out by hand and compared with both the functions and the
 * flags stored in the catalogue, so a change to one entry usually has to be made in several places
 * here.
 */
#include "engine/catalogo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace kavro::catalogo;

namespace {

// Turns a list into a set, so comparisons made through it ignore order and repetition. The order
// of a selection is checked separately in the monthly test.
std::set<std::string> conjunto(const std::vector<std::string_view>& nomes) {
    return {nomes.begin(), nomes.end()};
}

// Collects the names in one module that pass the filter. The filter is a plain function pointer,
// so only lambdas without captures can be passed.
std::set<std::string> doModulo(Modulo id, bool (*filtro)(const ArquivoCatalogo&)) {
    std::set<std::string> nomes;
    for (const ArquivoCatalogo& a : arquivosDoModulo(id))
        if (filtro(a)) nomes.emplace(a.nome);
    return nomes;
}

// These have no box at all, yet each preset generates them; the tests add them to the boxes to get
// the expected files.
const std::set<std::string> sempreSelecionados = {
    "AlteraDadosContaBancariaBACEN", "DadosPortalTransparencia", "DadosComplementaresEmendas"};

// The first set is taken by value, so the caller's set is left as it was and calls can be nested.
std::set<std::string> unir(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

} // namespace

TEST(Catalogo, ModulosEmOrdemDeExecucaoComSeusArquivos) {
    // One row per module in run order, with its file count and its first and last file. The counts
    // add up to the 216 files that the next test expects. A module without files has null for both
    // names.
    struct Caso {
        Modulo id;
        const char* operacao;
        const char* nome;
        const char* grupo;
        int tag;
        const char* log;
        std::size_t quantos;
        const char* primeiro;
        const char* ultimo;
    };
    const Caso casos[] = {
        {Modulo::Cadastros, "GERA_CADASTROS", "Cadastros", "TABELAS CADASTRAIS", 10,
         "ERROLOG_CAD.XML", 12, "PessoaAM", "BaixaResponsavelModulo"},
        {Modulo::Planejamento, "GERA_PLANEJAMENTO", "Planejamento", "MÓDULO PLANJ./ORÇAMENTO", 11,
         "ERROLOG_PLA.XML", 50, "FonteReceita", "RevisaoAlteracaoOrcamentaria"},
        {Modulo::Contabil, "GERA_CONTABIL", "Contábil", "MÓDULO CONTÁBIL", 19, "ERROLOG_CON.XML",
         64, "PlanoContabil", "DadosComplementaresEmendas"},
        {Modulo::Licitacoes, "GERA_LICITACOES", "Licitações", "MÓDULO LICITAÇÕES", 17,
         "ERROLOG_LIC.XML", 20, "SituacaoLicitacao", "LicitacaoXConvenioSIT"},
        {Modulo::Tesouraria, "GERA_TESOURARIA", "Tesouraria", "MÓDULO TESOURARIA", 15,
         "ERROLOG_TES.XML", 19, "ContaBancariaBACEN", "RegularizacaoMovimentoDiarioContaBancaria"},
        {Modulo::Patrimonio, "GERA_PATRIMONIO", "Patrimônio", "MÓDULO PATRIMÔNIO", 12,
         "ERROLOG_PAT.XML", 7, "Bem", "LocalizacaoImovel"},
        {Modulo::Obras, "GERA_OBRAS", "Obras Públicas", "MÓDULO OBRAS PÚBLICAS", 14,
         "ERROLOG_OBR.XML", 19, "EmpenhoXIntervencao", "AcaoXIntervencao"},
        {Modulo::Contratos, "GERA_CONTRATOS", "Contratos", "MÓDULO CONTRATOS", 13,
         "ERROLOG_CTR.XML", 18, "Contrato", "ContratoXConvenioSIT"},
        {Modulo::Controle, "GERA_CONTROLE", "Controle Interno", "MÓDULO CONT. INTERNO", 16,
         "ERROLOG_INT.XML", 5, "HodometroHorimetro", "EstoqueCombustivel"},
        {Modulo::Folha, "GERA_FOLHA", "", "", 0, "ERROLOG_FOL.XML", 0, nullptr, nullptr},
        {Modulo::Tributario, "GERA_TRIBUTARIO", "Tributário", "MÓDULO TRIBUTÁRIO", 18,
         "ERROLOG_TRB.XML", 2, "DiarioArrecadacao", "EstornoDiarioArrecadacao"},
    };
    // An assertion rather than an expectation, because the loop indexes modulos() by position in
    // this table.
    ASSERT_EQ(modulos().size(), std::size(casos));
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.operacao);
        const ModuloCatalogo& m = modulos()[i];
        EXPECT_EQ(m.id, c.id);
        // Addresses are compared, not contents: both lookups must return the entry in the table
        // itself, not a copy.
        EXPECT_EQ(&modulo(c.id), &m);
        EXPECT_EQ(encontrarModulo(c.operacao), &m);
        EXPECT_EQ(m.operacao, c.operacao);
        EXPECT_EQ(m.nome, QString::fromUtf8(c.nome));
        EXPECT_EQ(m.grupo, QString::fromUtf8(c.grupo));
        EXPECT_EQ(m.tag, c.tag);
        EXPECT_EQ(m.logErro, c.log);
        // The tab is empty for Folha and for no other module.
        EXPECT_EQ(m.aba.isEmpty(), c.id == Modulo::Folha);

        const auto lista = arquivosDoModulo(c.id);
        ASSERT_EQ(lista.size(), c.quantos);
        // Folha has no files, and front() and back() on an empty list would be undefined.
        if (c.quantos == 0) continue;
        EXPECT_EQ(lista.front().nome, c.primeiro);
        EXPECT_EQ(lista.back().nome, c.ultimo);
        for (std::size_t j = 0; j < lista.size(); ++j) {
            EXPECT_EQ(lista[j].modulo, c.id);
            // The order number starts at 1 and begins again in each module.
            EXPECT_EQ(lista[j].ordem, int(j) + 1);
        }
    }
    EXPECT_EQ(encontrarModulo("GERA_INEXISTENTE"), nullptr);
}

TEST(Catalogo, DuzentosEDezesseisArquivosDeNomesUnicosEmOrdemDeModulo) {
    const auto& todos = arquivos();
    ASSERT_EQ(todos.size(), 216u);
    std::set<std::string_view> nomes;
    for (const ArquivoCatalogo& a : todos) {
        // insert() reports false in second when the name is already there, so a duplicate is
        // caught at the file that repeats it.
        EXPECT_TRUE(nomes.insert(a.nome).second) << a.nome;
        EXPECT_EQ(encontrar(a.nome), &a) << a.nome;
    }
    // Run order: the module of each file never goes back.
    EXPECT_TRUE(std::is_sorted(todos.begin(), todos.end(),
                               [](const auto& x, const auto& y) { return x.modulo < y.modulo; }));
    // The list of a module is a window on the full catalogue: the first module must start at the
    // very first element, without copying.
    EXPECT_EQ(arquivosDoModulo(Modulo::Cadastros).data(), todos.data());

    // Spot checks inside the longer modules.
    EXPECT_EQ(encontrar("AcaoXAcao2012")->ordem, 37);
    EXPECT_EQ(encontrar("Empenho")->ordem, 9);
    EXPECT_EQ(encontrar("Pagamento")->ordem, 21);
    EXPECT_EQ(encontrar("DescarteLicitacao")->ordem, 2);
    EXPECT_EQ(encontrar("MovimentoDiarioCaixa")->ordem, 6);

    EXPECT_EQ(encontrar("pessoaam"), nullptr) << "layout names are case-sensitive";
    EXPECT_EQ(encontrar("PessoaAM.txt"), nullptr);
    EXPECT_EQ(encontrar(""), nullptr);
}

TEST(Catalogo, LegendaEhONomeDoArquivoEADescricaoComOsTextosDoProprioSistema) {
    struct Caso {
        const char* nome;
        const char* legenda;
    };
    // The expected captions keep double spaces, a trailing space and odd spellings exactly as they
    // are shown, so tidying the texts would break the comparison.
    const Caso casos[] = {
        {"PessoaAM", "PessoaAM.txt || Cadastro das Pessoas Não Jurisdicionadas Do TCE"},
        {"BaixaSecretario",
         "BaixaSecretario.txt || Baixa de Responsabilidade  do Cadastro  de Secretários"},
        {"ReversaoFonteRestituivel",
         "ReversaoFonteRestituivel.txt || Reversão do Saldo da Fonte de Recursos de Cancelamento "
         "de Valores Restituíveis "},
        {"ConsolidacaoLOA", "ConsolidacaoLOA.txt || Consolicação da LOA"},
        {"EmpenhoCOVID", "EmpenhoCOVID.txt || EMPENHOS – (COVID-19)"},
        {"RegistroPermutativoStatusDivida",
         "RegistroPermutativoStatusDivida.txt || Registro Permutativo do Status da Dívida"},
        {"EstornoDiarioArrecadacao",
         "EstornoDiarioArrecadacao.txt || Estorno de Receita do Diário Geral de Arrecadação"},
    };
    for (const Caso& c : casos) {
        const ArquivoCatalogo* a = encontrar(c.nome);
        ASSERT_NE(a, nullptr) << c.nome;
        EXPECT_EQ(legenda(*a), QString::fromUtf8(c.legenda));
    }
    for (const ArquivoCatalogo& a : arquivos()) {
        // The name is a view, which need not end in a null character, so its length is passed
        // along.
        EXPECT_EQ(a.nomeArquivo(), QString::fromUtf8(a.nome.data(), a.nome.size()) + ".txt");
        // A file without a box has neither description nor caption, and one with a box has both; a
        // hidden box counts as a box.
        EXPECT_EQ(a.descricao.isEmpty(), !a.temCaixa()) << a.nome;
        EXPECT_EQ(legenda(a).isEmpty(), !a.temCaixa()) << a.nome;
    }
}

TEST(Catalogo, ArquivosSemCaixaVisivel) {
    const auto semCaixa = [](const ArquivoCatalogo& a) { return !a.temCaixa(); };
    std::set<std::string> todosSemCaixa;
    std::set<std::string> ocultos;
    std::set<std::string> sempre;
    for (const ArquivoCatalogo& a : arquivos()) {
        // Two different notions are gathered here: files with no box, and files whose box exists
        // but is not shown. The hidden ones do not appear among the box-less.
        if (semCaixa(a)) todosSemCaixa.emplace(a.nome);
        if (a.caixa == Caixa::Oculta) ocultos.emplace(a.nome);
        if (a.sempreSelecionado) sempre.emplace(a.nome);
        // Reads as an implication: a file that is always selected must not have a box, since a box
        // would suggest it can be turned off.
        EXPECT_TRUE(!a.sempreSelecionado || !a.temCaixa()) << a.nome;
    }
    EXPECT_EQ(sempre, sempreSelecionados);
    EXPECT_EQ(ocultos, (std::set<std::string>{"RegistroPermutativoStatusDivida",
                                              "EstornoRegistroPermutativoStatusDivida"}));

    // The three box-less files that follow a companion's box, which must be a real, visible box
    // of the same module.
    const std::pair<const char*, const char*> companheiros[] = {
        {"InexistenciaOrgaoOficial", "BaixaOrgaoOficial"},
        {"AcaoXAcao2012", "CorrelacaoAcao"},
        {"DescarteLicitacao", "SituacaoLicitacao"},
    };
    std::set<std::string> seguidores;
    for (auto [nome, companheiro] : companheiros) {
        const ArquivoCatalogo* a = encontrar(nome);
        ASSERT_NE(a, nullptr);
        seguidores.emplace(nome);
        EXPECT_EQ(caixaQueDecide(*a), companheiro);
        const ArquivoCatalogo* c = encontrar(companheiro);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->caixa, Caixa::Visivel);
        EXPECT_EQ(c->modulo, a->modulo);
    }
    // Three followers and three always-selected files make the six box-less ones that the monthly
    // test subtracts from 216.
    EXPECT_EQ(todosSemCaixa, unir(seguidores, sempreSelecionados));
    for (const std::string& nome : sempreSelecionados)
        EXPECT_TRUE(caixaQueDecide(*encontrar(nome)).empty()) << nome;
    EXPECT_EQ(caixaQueDecide(*encontrar("Empenho")), "Empenho");
}

TEST(Catalogo, GerarSegueACaixaQueDecide) {
    const auto nenhuma = [](std::string_view) { return false; };
    const auto todas = [](std::string_view) { return true; };
    // Builds a predicate that reports a single box as checked. The captured view stays valid
    // because the names passed in are string literals.
    const auto so = [](std::string_view marcada) {
        return [marcada](std::string_view nome) { return nome == marcada; };
    };
    for (const ArquivoCatalogo& a : arquivos()) {
        // With no box checked, what remains is exactly the always-selected files; followers drop
        // out along with their companions.
        EXPECT_EQ(gerar(a, nenhuma), a.sempreSelecionado) << a.nome;
        EXPECT_TRUE(gerar(a, todas)) << a.nome;
    }
    const ArquivoCatalogo& descarte = *encontrar("DescarteLicitacao");
    EXPECT_TRUE(gerar(descarte, so("SituacaoLicitacao")));
    // Saying that the follower itself is checked has no effect, because the question asked is
    // about its companion's box.
    EXPECT_FALSE(gerar(descarte, so("DescarteLicitacao")));
    EXPECT_FALSE(gerar(descarte, so("LicitacaoXFuncionalProgramatica")));
    const ArquivoCatalogo& acao2012 = *encontrar("AcaoXAcao2012");
    EXPECT_TRUE(gerar(acao2012, so("CorrelacaoAcao")));
    EXPECT_FALSE(gerar(acao2012, so("PrevisaoInicialDespesa")));
    EXPECT_TRUE(gerar(*encontrar("InexistenciaOrgaoOficial"), so("BaixaOrgaoOficial")));
    EXPECT_TRUE(gerar(*encontrar("Empenho"), so("Empenho")));
    EXPECT_FALSE(gerar(*encontrar("Empenho"), so("DetalheEmpenho")));
}

TEST(Catalogo, PresetsDeAberturaEncerramentoEReenvio) {
    const std::set<std::string> abertura = {"PlanoContabil",
                                            "AlteracaoContaContabilEntreExercicios",
                                            "MovimentoContabilMensal",
                                            "SaldoExercicioAnteriorContaDeposito",
                                            "SaldoExercicioAnteriorContrapExecAntecipada",
                                            "SaldoExercicioAnteriorRealizavel",
                                            "DiarioContabilidade",
                                            "ContaBancariaBACEN",
                                            "ContaBancariaBACENXFonteReceita",
                                            "SaldoAnteriorContaBancaria",
                                            "SaldoAnteriorCaixa",
                                            "InscricaoRAP",
                                            "SaldoAnteriorDivida"};
    const std::set<std::string> encerramento = {"DiarioContabilidade", "MovimentoContabilMensal"};
    // The module has 20 files; 18 remain once the box-less ones and "DadosComplementaresLicitacao"
    // are left out.
    std::set<std::string> reenvio = doModulo(Modulo::Licitacoes, [](const ArquivoCatalogo& a) {
        return a.temCaixa() && a.nome != "DadosComplementaresLicitacao";
    });
    ASSERT_EQ(reenvio.size(), 18u);

    struct Caso {
        TipoRemessa tipo;
        // The boxes are held by reference to the sets above, which outlive the table. The
        // generated files are held by value because unir returns a temporary.
        const std::set<std::string>& caixas;
        std::set<std::string> gerados;
    };
    const Caso casos[] = {
        {TipoRemessa::Abertura, abertura, unir(abertura, sempreSelecionados)},
        {TipoRemessa::Encerramento, encerramento, unir(encerramento, sempreSelecionados)},
        {TipoRemessa::Reenvio, reenvio,
         unir(unir(reenvio, {"DescarteLicitacao"}), sempreSelecionados)},
    };
    for (const Caso& c : casos) {
        // In the re-send case "DescarteLicitacao" joins the generated files without being a box,
        // since its companion "SituacaoLicitacao" is checked.
        SCOPED_TRACE(int(c.tipo));
        // The entity type changes only the monthly preset.
        for (int tipoEntidade : {1, 2, 3}) {
            EXPECT_EQ(conjunto(caixasMarcadas(c.tipo, tipoEntidade)), c.caixas);
            EXPECT_EQ(conjunto(selecao(c.tipo, tipoEntidade)), c.gerados);
        }
    }
    // The catalogue's own flags agree with the sets.
    for (const ArquivoCatalogo& a : arquivos()) {
        const std::string nome(a.nome);
        // The flags for opening and closing mark just the boxes of the preset: the always-selected
        // files are generated without carrying them.
        EXPECT_EQ(a.abertura, abertura.contains(nome)) << nome;
        EXPECT_EQ(a.encerramento, encerramento.contains(nome)) << nome;
        // Here the flag goes beyond the boxes and also covers the follower "DescarteLicitacao".
        EXPECT_EQ(a.reenvio, reenvio.contains(nome) || nome == "DescarteLicitacao") << nome;
    }
}

TEST(Catalogo, RemessaMensalMarcaTudoEDesmarcaOsArquivosNaoParaTipo2) {
    const auto todas = caixasMarcadas(TipoRemessa::Mensal, 1);
    // 216 files less the 6 box-less ones leaves 210 boxes.
    EXPECT_EQ(todas.size(), 216u - 6u) << "every box, the two hidden ones included";
    EXPECT_TRUE(conjunto(todas).contains("RegistroPermutativoStatusDivida"));
    EXPECT_TRUE(conjunto(todas).contains("EstornoRegistroPermutativoStatusDivida"));

    const auto tudo = selecao(TipoRemessa::Mensal, 1);
    // The selection brings the box-less files back, so it covers the whole catalogue. The size is
    // asserted first because the loop indexes arquivos() in step with it.
    ASSERT_EQ(tudo.size(), 216u);
    for (std::size_t i = 0; i < tudo.size(); ++i)
        EXPECT_EQ(tudo[i], arquivos()[i].nome) << "catalogue order";

    const std::set<std::string> tipo2 = conjunto(caixasMarcadas(TipoRemessa::Mensal, 2));
    std::set<std::string> limpas;
    // What type 1 has checked and type 2 has not is the set of boxes that type 2 clears.
    for (std::string_view nome : todas)
        if (!tipo2.contains(std::string(nome))) limpas.emplace(nome);
    EXPECT_EQ(limpas.size(), 42u);

    struct Caso {
        Modulo id;
        std::size_t limpas;
    };
    // The cleared boxes per module: 2 + 26 + 13 + 1 = 42, the total asserted above. Folha is left
    // out because it has no files.
    const Caso porModulo[] = {{Modulo::Cadastros, 2},  {Modulo::Planejamento, 26},
                              {Modulo::Contabil, 13},  {Modulo::Licitacoes, 1},
                              {Modulo::Tesouraria, 0}, {Modulo::Patrimonio, 0},
                              {Modulo::Obras, 0},      {Modulo::Contratos, 0},
                              {Modulo::Controle, 0},   {Modulo::Tributario, 0}};
    for (const Caso& c : porModulo) {
        std::size_t n = 0;
        // contains() yields a bool, so each cleared file adds 1.
        for (const ArquivoCatalogo& a : arquivosDoModulo(c.id))
            n += limpas.contains(std::string(a.nome));
        EXPECT_EQ(n, c.limpas) << modulo(c.id).operacao;
    }
    for (const char* nome :
         {"CadastroSecretario", "BaixaSecretario", "Programa", "Acao", "ProjecaoReceita",
          "Convenio", "EstornoContrapartidaExecAntConvenio", "LicitacaoXAcao"})
        EXPECT_TRUE(limpas.contains(nome)) << nome;

    // The box-less "AcaoXAcao2012" is not for type 2 either; its companion box is cleared
    // with the others, so a type-2 run leaves it out. The other followers stay.
    const std::set<std::string> gerados = conjunto(selecao(TipoRemessa::Mensal, 2));
    // 216 files less the 42 cleared boxes and less "AcaoXAcao2012" leaves 173.
    EXPECT_EQ(gerados.size(), 216u - 42u - 1u);
    EXPECT_FALSE(gerados.contains("AcaoXAcao2012"));
    EXPECT_TRUE(gerados.contains("PrevisaoInicialDespesa"));
    EXPECT_TRUE(gerados.contains("InexistenciaOrgaoOficial"));
    EXPECT_TRUE(gerados.contains("DescarteLicitacao"));
    for (const std::string& nome : sempreSelecionados)
        EXPECT_TRUE(gerados.contains(nome)) << nome;
    // Checked in one direction: a file flagged as not for type 2 must be absent.
    for (const ArquivoCatalogo& a : arquivos())
        if (a.naoTipo2) {
            EXPECT_FALSE(gerados.contains(std::string(a.nome))) << a.nome;
        }
}

TEST(Catalogo, LeiturasDaRemessaCoerentesComOsPresets) {
    for (const ArquivoCatalogo& a : arquivos()) {
        // Rows restricted to the re-sent tenders only make sense in the re-send set.
        if (a.le(SoLicitacoesReenvio)) {
            // Implications in one direction: a file may belong to the re-send without restricting
            // its rows, as "Certidao" shows below.
            EXPECT_TRUE(a.reenvio) << a.nome;
            EXPECT_TRUE(a.le(LeReenvio)) << a.nome;
            EXPECT_EQ(a.modulo, Modulo::Licitacoes) << a.nome;
        }
        // Reading the closing condition makes sense only for a file that the closing preset
        // generates.
        if (a.le(LeEncerramento)) {
            EXPECT_TRUE(a.encerramento) << a.nome;
        }
    }
    // One file that reads two conditions and not the other two, so a mix-up between the flags
    // would show.
    const ArquivoCatalogo& movimento = *encontrar("MovimentoContabilMensal");
    EXPECT_TRUE(movimento.le(LeAbertura) && movimento.le(LeEncerramento));
    EXPECT_FALSE(movimento.le(LeReenvio) || movimento.le(LeTipoEntidade));
    EXPECT_TRUE(encontrar("LeiAto")->le(LeTipoEntidade));
    EXPECT_TRUE(encontrar("Certidao")->le(LeReenvio));
    EXPECT_FALSE(encontrar("Certidao")->le(SoLicitacoesReenvio));
}
