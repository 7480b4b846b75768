#pragma once
// The registry of laws and acts (`PR_LEIATO`): every act the suite keeps in its scattered
// tables, each with a court code (`CODIGO`) assigned once and kept for good. The refresh
// gathers the acts; generators of every module read the codes through `RegistroLeiAto`.

#include "engine/logerros.h"
#include "modules/cadastros/leiato_diarias.h"
#include "shell/db/connection.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavro::cadastros {

// One row of the registry; text is Windows-1252, trimmed.
struct AtoLei {
    int CODIGO = 0;
    std::optional<std::int64_t> KOLV_CODIGO;
    std::string KOLV_LEIATO, KOLV_CAD, TB, TIPO, ESCOPO;
    std::optional<int> TIPO_COD, ESCOPO_COD;
    std::optional<db::Date> DTLEI;
    std::string ANOLEI, ANOINICIAL;
    std::string EXCLUIDO_SIMAM; // "N" when the database holds it empty
    std::string ENVIADO_TCE;
    std::int64_t PK_PR_LEIATO = 0;
};

// Tags of the sources (`TB`).
inline constexpr std::string_view kTbDiarias = "KAVRO_DIARIAS";

// The greatest code plus one, 1 for an empty registry.
int GERAR_CODIGO(db::Transaction& tx);

struct ParametrosAtualizacao {
    int db = 0;                     // database context of the installation
    std::string exercicio;          // the suite's current year (`CADCLI.MEXER`)
    std::vector<LeiDiaria> diarias; // rows of the daily-allowance file, when it exists
};

struct ResultadoAtualizacao {
    int inseridos = 0;
    int atualizados = 0;
    int excluidos = 0;
    int publicacoesInseridas = 0;
    int publicacoesAtualizadas = 0;
};

// The act refresh and the publication refresh (`LeiAto_Atualiza`, `Publicacao_Atualiza`)
// as one unit of work: any failure rolls everything back and the registry stays as it was.
ResultadoAtualizacao LeiAto_Atualiza(db::Connection& conexao, const ParametrosAtualizacao& p);

// The registry in memory, as generators consult it during a run.
class RegistroLeiAto {
public:
    RegistroLeiAto() = default;
    explicit RegistroLeiAto(std::vector<AtoLei> atos);
    // Every row of `PR_LEIATO`, ordered by code.
    static RegistroLeiAto carregar(db::Connection& conexao);
    // The same, as a transaction sees it (a run's snapshot).
    static RegistroLeiAto carregar(db::Transaction& transacao);

    // The code of the first act (lowest code) whose index fields equal the key values.
    // 'indice' names the fields as the court's generators do, "KOLV_CODIGO;TB;..." (spaces
    // allowed). Integer fields compare as numbers; text fields trimmed; an empty key value
    // matches an empty (NULL) field. An unknown field name raises std::invalid_argument.
    std::optional<int> localizar(std::string_view indice,
                                 const std::vector<std::string>& chave) const;
    // The standard lookup: (source code, tag, "N", exercise year).
    std::optional<int> codigoAto(std::int64_t kolvCodigo, std::string_view tb,
                                 std::string_view exercicio) const;
    // The act's code as the court's field wants it: empty when not found.
    std::string textoCodigoAto(std::int64_t kolvCodigo, std::string_view tb,
                               std::string_view exercicio) const;

    const std::vector<AtoLei>& atos() const { return atos_; }
    bool vazio() const { return atos_.empty(); }

private:
    std::vector<AtoLei> atos_;
};

// Completeness check of the registry for the inconsistency checker: logs (file "LeiAto") each
// required act that is missing for 'ano'; true when one is missing.
bool LeiAto_MSG(const RegistroLeiAto& registro, const QString& ano, engine::LogErros& log);

} // namespace kavro::cadastros
