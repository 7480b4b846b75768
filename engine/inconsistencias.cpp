/*
 * Runs the chosen modules' cross-checks one after another and keeps a result per module. Routines
 * enter a program-wide registry during start-up; a checker takes them from there, or from a
 * registry handed to it, sorted by their order number. The context is set before the check starts,
 * since the run is built from it. One log and one cancel flag serve the whole run: the log is
 * emptied before a module and saved after it, while the flag is read between routines.
 */
#include "engine/inconsistencias.h"

#include "engine/layout.h"
#include "engine/verificador.h"

#include <QDir>

#include <algorithm>
#include <cctype>

namespace kavro::engine {

const std::vector<DescricaoModuloInconsistencia>& modulosInconsistencia() {
    using M = ModuloInconsistencia;
    // The order here is the run order, because the check walks this list and not the caller's set.
    // The codes must stay in upper case: the lookup raises only the typed letters, so a lower-case
    // code here would match nothing.
    static const std::vector<DescricaoModuloInconsistencia> lista = {
        {M::Planejamento, QStringLiteral("Planejamento"), QStringLiteral("Módulo Planejamento"),
         "PLA", "ERROLOG_PLA.XML"},
        {M::Cadastros, QStringLiteral("Cadastrais"), QStringLiteral("Módulo Cadastro"), "CAD",
         "ERROLOG_CAD.XML"},
        {M::Licitacoes, QStringLiteral("Licitação"), QStringLiteral("Módulo Licitação"), "LIC",
         "ERROLOG_LIC.XML"},
        {M::Patrimonio, QStringLiteral("Patrimônio"), QStringLiteral("Módulo Patrimônio"), "PAT",
         "ERROLOG_PAT.XML"},
        {M::Contabil, QStringLiteral("Contábil"), QStringLiteral("Módulo Contábil"), "CON",
         "ERROLOG_CON.XML"},
        {M::Obras, QStringLiteral("Obras"), QStringLiteral("Módulo Obras"), "OBR",
         "ERROLOG_OBR.XML"},
        {M::Tesouraria, QStringLiteral("Tesouraria"), QStringLiteral("Módulo Tesouraria"), "TES",
         "ERROLOG_TES.XML"},
    };
    return lista;
}

const DescricaoModuloInconsistencia* moduloInconsistenciaPorSigla(std::string_view sigla) {
    for (const auto& m : modulosInconsistencia()) {
        if (m.sigla.size() != sigla.size()) continue;
        if (std::equal(sigla.begin(), sigla.end(), m.sigla.begin(), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == b;
            }))
            return &m;
    }
    return nullptr;
}

RotinaInconsistencia rotinaDoLayout(std::string_view nome, int ordem, std::string_view layout,
                                    std::function<bool(const ContextoRemessa&)> aplica) {
    // The layout is looked up when the routine runs, not here, so static initialisers may register
    // routines and layouts in whatever order they start. The lambda keeps only a view of the
    // layout's name, so that text must outlive the routine, as a string literal does.
    return {nome, ordem, [layout, aplica = std::move(aplica)](Execucao& execucao) {
                if (aplica && !aplica(execucao.contexto())) return false;
                const Layout* l = layoutsDoPrograma().encontrar(layout);
                return l && verificarLayout(*l, execucao);
            }};
}

void RegistroInconsistencias::registrar(ModuloInconsistencia modulo, RotinaInconsistencia rotina) {
    rotinas_.emplace_back(modulo, std::move(rotina));
}

std::vector<const RotinaInconsistencia*>
RegistroInconsistencias::doModulo(ModuloInconsistencia modulo) const {
    std::vector<const RotinaInconsistencia*> r;
    for (const auto& [m, rotina] : rotinas_)
        if (m == modulo) r.push_back(&rotina);
    // Routines with the same number keep the order in which they were registered. The pointers
    // lead into the registry's own vector, so a later registration can leave them dangling.
    std::stable_sort(r.begin(), r.end(),
                     [](const auto* a, const auto* b) { return a->ordem < b->ordem; });
    return r;
}

namespace {
RegistroInconsistencias& registroDoPrograma() {
    // Built on first use, so a static initialiser in another file finds it ready whichever file
    // starts first.
    static RegistroInconsistencias r;
    return r;
}
} // namespace

const RegistroInconsistencias& inconsistenciasDoPrograma() {
    return registroDoPrograma();
}

bool registrarInconsistencia(ModuloInconsistencia modulo, RotinaInconsistencia rotina) {
    registroDoPrograma().registrar(modulo, std::move(rotina));
    return true;
}

TDmVerificar::TDmVerificar(Sessao sessao, ProgressSink& progresso)
    : TDmVerificar(std::move(sessao), progresso, inconsistenciasDoPrograma()) {}

// The sink and the registry are held by reference and must outlive the checker.
TDmVerificar::TDmVerificar(Sessao sessao, ProgressSink& progresso,
                           const RegistroInconsistencias& rotinas)
    : sessao_(std::move(sessao)), progresso_(progresso), rotinas_(rotinas) {}

void TDmVerificar::definirContexto(ContextoRemessa contexto) {
    if (contexto.abertura()) contexto.mes = 1;
    if (contexto.exercicio == 0) contexto.exercicio = std::atoi(sessao_.exercicio.c_str());
    contexto_ = std::move(contexto);
}

bool TDmVerificar::verificar(const std::set<ModuloInconsistencia>& modulos) {
    resultados_.clear();
    // A cancel left from an earlier run is dropped here, so the same checker can run again.
    parar_ = 0;
    bool algumErro = false;
    Execucao execucao(sessao_, contexto_, log_, progresso_, parar_);
    for (const auto& m : modulosInconsistencia()) {
        if (!modulos.count(m.id)) continue;
        log_.limpar();
        if (cancelado()) break;
        const auto rotinas = rotinas_.doModulo(m.id);
        if (rotinas.empty()) {
            // Nothing of the module can be checked in this version: said, never "no errors".
            resultados_.push_back({m.id, m.legenda, SituacaoModulo::NaoImplementado});
            continue;
        }
        progresso_.criar(m.legenda, QStringLiteral("Verificando inconsistências..."));
        progresso_.total(static_cast<long long>(rotinas.size()));
        bool erros = false;
        bool interrompido = false;
        try {
            for (const auto* rotina : rotinas) {
                if (cancelado()) {
                    interrompido = true;
                    break;
                }
                // The routine stands left of the || so that it runs even after an earlier one
                // found errors; the other way round, the first error would skip the rest of the
                // module.
                erros = rotina->rodar(execucao) || erros;
                progresso_.inc();
                progresso_.processEvents();
            }
        } catch (...) {
            // A database error ends the check; the modules checked before keep their logs.
            progresso_.destruir();
            throw;
        }
        progresso_.destruir();
        // A module cut short says nothing: its last saved log stays as it was.
        if (interrompido || cancelado()) break;
        algumErro = algumErro || erros;
        resultados_.push_back(
            {m.id, m.legenda, erros ? SituacaoModulo::ErrosEncontrados : SituacaoModulo::SemErros});
        // The save does not depend on errors being found, so a module that now passes does not
        // keep the log of its last failure.
        if (!sessao_.pastaDados.isEmpty()) {
            QDir().mkpath(sessao_.pastaDados);
            log_.salvar(QDir(sessao_.pastaDados)
                            .filePath(QString::fromUtf8(m.logErro.data(),
                                                        static_cast<qsizetype>(m.logErro.size()))));
        }
    }
    return algumErro;
}

} // namespace kavro::engine
